#pragma once

// The bare Box2D side of the step benchmarks: bodies and fixtures made the way our
// colliders make theirs, so both worlds hold the same shapes to the last bit.

#include "engine/math/Vector2.h"

#include <box2d/box2d.h>

#include <vector>

namespace bench {

inline void AddCircle(b2Body* body, float radius, b2Vec2 center, float density, bool sensor, b2Filter filter = {}) {
  b2CircleShape circle;
  circle.m_radius = radius;
  circle.m_p = center;
  b2FixtureDef def;
  def.shape = &circle;
  def.density = density;
  def.friction = 0.4f;
  def.isSensor = sensor;
  def.filter = filter;
  body->CreateFixture(&def);
}

/// A polygon with `corners` in the order our colliders give them.
inline void AddPolygon(b2Body* body, const b2Vec2* corners, int count, bool sensor, b2Filter filter = {}) {
  b2PolygonShape polygon;
  polygon.Set(corners, count);
  b2FixtureDef def;
  def.shape = &polygon;
  def.density = 1.0f;
  def.friction = 0.4f;
  def.isSensor = sensor;
  def.filter = filter;
  body->CreateFixture(&def);
}

/// A horizontal capsule as our collider builds it: two half-density caps, then the box
/// between their centres; a plain circle when it is no wider than high.
inline void AddCapsule(b2Body* body, engine::Vector2 size, b2Filter filter = {}) {
  const float radius = size.y * 0.5f;
  const float half = (size.x - size.y) * 0.5f;
  if (half <= 0.0f) {
    AddCircle(body, radius, b2Vec2_zero, 1.0f, false, filter);
    return;
  }
  AddCircle(body, radius, b2Vec2(-half, 0), 0.5f, false, filter);
  AddCircle(body, radius, b2Vec2(half, 0), 0.5f, false, filter);
  const b2Vec2 corners[4] = {b2Vec2(-half, -radius), b2Vec2(-half, radius), b2Vec2(half, radius), b2Vec2(half, -radius)};
  AddPolygon(body, corners, 4, false, filter);
}

/// A dynamic body without gravity, with our bodies' default angular damping.
inline b2Body* AddDynamicBody(b2World& world, engine::Vector2 at, float drag, bool fixedRotation) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position.Set(at.x, at.y);
  def.fixedRotation = fixedRotation;
  def.linearDamping = drag;
  def.angularDamping = 0.05f;
  def.gravityScale = 0.0f;
  return world.CreateBody(&def);
}

/// Mass 1 with the inertia scaled alike, as our bodies' default mass.
inline void UnitMass(b2Body* body) {
  b2MassData mass;
  body->GetMassData(&mass);
  const float scale = 1.0f / mass.mass;
  mass.mass = 1.0f;
  mass.I *= scale;
  body->SetMassData(&mass);
}

/// Static edges through `points`, as an edge collider makes them.
inline void AddEdges(b2World& world, const std::vector<engine::Vector2>& points) {
  b2BodyDef ground;
  b2Body* body = world.CreateBody(&ground);
  for (std::size_t i = 1; i < points.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided({points[i - 1].x, points[i - 1].y}, {points[i].x, points[i].y});
    b2FixtureDef def;
    def.shape = &edge;
    def.friction = 0.4f;
    body->CreateFixture(&def);
  }
}

}  // namespace bench
