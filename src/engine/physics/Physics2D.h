#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <vector>

namespace engine {

class Collider2D;

/// The 2D physics settings and queries of the current Runtime. One Box2D world
/// serves the Runtime (all loaded scenes share it); it is stepped every fixed step,
/// after FixedUpdate, and contact callbacks run after each step. All settings are
/// process-wide and reset with each new Runtime.
class Physics2D {
 public:
  /// World units per second squared; (0, -9.81) by default.
  static Vector2 gravity();
  static void SetGravity(Vector2 value);
  /// Box2D solver iterations per step: 8 and 3 by default.
  static int velocityIterations();
  static void SetVelocityIterations(int value);
  static int positionIterations();
  static void SetPositionIterations(int value);

  /// Whether queries report trigger colliders (true by default).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool value);
  /// Whether a ray starting inside a collider hits it at distance 0 (true by default).
  static bool queriesStartInColliders();
  static void SetQueriesStartInColliders(bool value);

  /// Stops (or restores) contacts between layers `a` and `b` (0..31); existing
  /// contacts between them end on the next step.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  /// Bit n set: layer `layer` meets layer n.
  static int GetLayerCollisionMask(int layer);

  /// The first collider overlapping the circle, or nullptr.
  static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = LayerMask::kEverything);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = LayerMask::kEverything);
  /// Writes at most `size` colliders overlapping the circle into `results` and
  /// returns how many it wrote.
  static int OverlapCircleNonAlloc(Vector2 point, float radius, Collider2D** results, int size,
                                   int layerMask = LayerMask::kEverything);
  /// The first collider containing the point, or nullptr.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::kEverything);
  /// The nearest hit along `direction` within `distance` world units.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e6f,
                              int layerMask = LayerMask::kEverything);

  /// Steps the world by `seconds`: transforms to bodies, Box2D step, bodies to
  /// transforms, then contact callbacks. The Runtime does this every fixed step; call
  /// it only when driving physics without stepping the Runtime (benchmarks).
  static void Simulate(float seconds);
};

}  // namespace engine
