#pragma once

// Private to the physics module: the only header here that includes Box2D.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class Collider2D;
class Rigidbody2D;

/// Physics2D's process-wide values.
struct PhysicsSettings {
  Vector2 gravity{0.0f, -9.81f};
  int velocityIterations = 8;
  int positionIterations = 3;
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;
  /// Bit n of entry m: layers m and n meet.
  std::array<std::uint32_t, 32> layerMasks = AllLayersMeet();

  static constexpr std::array<std::uint32_t, 32> AllLayersMeet() {
    std::array<std::uint32_t, 32> masks{};
    for (auto& m : masks) m = ~std::uint32_t{0};
    return masks;
  }
};

/// The Box2D world of the current Runtime, the bodies it steps, and the contacts it
/// gathers during a step and hands to behaviours after it.
class PhysicsWorld final : public b2ContactListener, public b2ContactFilter {
 public:
  /// The current Runtime's world, made on first use (the Runtime steps it in its
  /// declared physics slot).
  static PhysicsWorld& Get();
  /// The current Runtime's world, or nullptr when none was made yet.
  static PhysicsWorld* Find();
  /// The world of `generation` if it is still the live one.
  static PhysicsWorld* Find(std::uint64_t generation);
  static PhysicsSettings& Settings();

  explicit PhysicsWorld(std::uint64_t generation);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  std::uint64_t generation() const { return _generation; }
  b2World& world() { return _world; }
  std::uint32_t NextColliderId() { return ++_lastColliderId; }

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddStatic(Collider2D& collider);
  void RemoveStatic(Collider2D& collider);

  /// While one lives, contacts that Box2D ends are held: a pair that touches again
  /// in the next step carries on silently, the others end after that step.
  class Hold {
   public:
    explicit Hold(PhysicsWorld& world) : _world(world) { ++_world._holding; }
    ~Hold() { --_world._holding; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    PhysicsWorld& _world;
  };
  /// While one lives, Flush leaves callbacks queued (for work that walks lists).
  class Defer {
   public:
    explicit Defer(PhysicsWorld& world) : _world(world) { ++_world._deferring; }
    ~Defer() { --_world._deferring; }
    Defer(const Defer&) = delete;
    Defer& operator=(const Defer&) = delete;

   private:
    PhysicsWorld& _world;
  };

  /// Runs the queued callbacks now, unless a step, a dispatch or a Defer is running
  /// (they run them when they finish).
  void Flush();
  /// Ends the held pairs of `collider` now (queued exits).
  void EndHeldPairsOf(const Collider2D& collider);
  /// Drops every pair of `collider` without callbacks (it is being freed).
  void Forget(const Collider2D& collider);
  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  /// Re-runs the layer filter on every fixture.
  void RefilterAll();
  /// One step: transforms to bodies, Box2D, bodies to transforms, callbacks.
  void Step(float seconds);

  /// The angle in radians of the rotation's right axis in the xy plane.
  static float AngleOf(Quaternion rotation);

 private:
  struct Pair {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    int count = 0;  // Box2D contacts touching between the two (multi-fixture colliders)
    bool trigger = false;
    bool held = false;
    bool silent = false;  // began with an object destroyed this frame: no enter, no exit
  };
  struct Event {
    std::array<Collider2D*, 2> collider{};
    std::array<Rigidbody2D*, 2> body{};
    bool begin = false;
    bool trigger = false;
    int pointCount = 0;
    std::array<Vector2, 2> points{};
    Vector2 normal;  // from collider 0 to collider 1
    std::array<Vector2, 2> velocity{};
  };

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  static std::uint64_t KeyOf(const Collider2D& a, const Collider2D& b);
  void QueueEnd(const Pair& pair);
  void ErasePair(std::unordered_map<std::uint64_t, Pair>::iterator it);
  void PreStep(float seconds);
  void CheckCollider(Collider2D& collider);
  void PostStep();
  void EndHeldPairs();
  void FindNewPairsThisStep();
  void Dispatch();
  void Deliver(const Event& event, int side);

  std::uint64_t _generation;
  b2World _world;
  std::vector<Rigidbody2D*> _bodies;
  std::vector<Collider2D*> _statics;
  std::uint32_t _lastColliderId = 0;
  std::uint64_t _seenLayerChanges = 0;  // GameObject::LayerChanges() at the last step

  std::unordered_map<std::uint64_t, Pair> _pairs;
  int _heldCount = 0;
  int _holding = 0;
  int _deferring = 0;
  bool _stepping = false;
  bool _dispatching = false;
  std::vector<Event> _pending;
  std::vector<Event> _batch;
  std::vector<Collider2D*> _reattach;
  std::vector<Behaviour*> _receivers;  // of the owner being delivered to (Deliver never nests)
};

}  // namespace engine
