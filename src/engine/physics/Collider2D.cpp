/*
 * Keeps a collider's Box2D fixtures in step with its settings, transform and place in the
 * hierarchy. Enabling attaches it to a Rigidbody2D found up the hierarchy, or to a static body of
 * its own, and CreateFixtures then turns the primitives from BuildShapes into fixtures; disabling
 * undoes this. Changes of shape rebuild the fixtures, while friction and bounciness are written to
 * the existing ones. The pose and parent chain recorded on building show later whether the
 * fixtures are out of date.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Largest difference per component that PoseChangedOnBody still takes for rounding noise.
constexpr float kPoseSlack = 1e-4f;

// Shoelace sum, positive for counter-clockwise points and negative for clockwise ones. The unit
// square from (0, 0) sums to 2 and gives 1.
float PolygonArea(const b2Vec2* points, int count) {
  float twice = 0.0f;
  for (int i = 0; i < count; ++i) {
    const b2Vec2& p = points[i];
    const b2Vec2& q = points[(i + 1) % count];
    twice += p.x * q.y - q.x * p.y;
  }
  return 0.5f * twice;
}

}  // namespace

Collider2D::~Collider2D() {
  Detach();
  if (PhysicsWorld* world = PhysicsWorld::Find(_world)) world->Forget(*this);
}

void Collider2D::OnEnable() { Attach(); }

void Collider2D::OnDisable() { Detach(); }

void Collider2D::Attach() {
  PhysicsWorld& world = PhysicsWorld::Get();
  // In a new world the collider needs a fresh id and pair count; enabling it again in the same
  // world keeps both.
  if (_world != world.generation()) {
    _world = world.generation();
    _id = world.NextColliderId();
    _pairCount = 0;
  }
  _layer = std::clamp(gameObject().layer(), 0, 31);
  if (Rigidbody2D* body = gameObject().GetComponentInParent<Rigidbody2D>()) {
    // CreateFixtures adds nothing without a b2Body, so the body is asked to have one first.
    body->EnsureBody();
    _attached = body;
    // The index this collider is about to take, which lets Detach remove it without a search.
    _slot = static_cast<std::int32_t>(body->_colliders.size());
    body->_colliders.push_back(this);
    if (&body->gameObject() != &gameObject()) ++body->_childColliders;
  } else {
    const Transform& t = transform();
    _syncedPosition = t.position();
    _syncedRotation = t.rotation();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(_syncedPosition.x, _syncedPosition.y);
    def.angle = PhysicsWorld::AngleOf(_syncedRotation);
    _ownBody = world.world().CreateBody(&def);
    world.AddStatic(*this);
  }
  // The walk stops at the attached body's object, so _attached must be settled before this.
  RememberChain();
  CreateFixtures();
  // Fixture densities can feed the body's mass, so this follows their creation.
  if (_attached) _attached->ApplyMass();
}

void Collider2D::Detach() {
  PhysicsWorld* world = PhysicsWorld::Find(_world);
  // The world that held the fixtures and bodies is gone, so the pointers are dropped and nothing
  // is destroyed through them.
  if (!world) {
    _fixtures.clear();
    _attached = nullptr;
    _ownBody = nullptr;
    _slot = -1;
    return;
  }
  DestroyFixtures();
  if (_attached) {
    auto& list = _attached->_colliders;
    const auto slot = static_cast<std::size_t>(_slot);
    // Fills the gap with the last collider and corrects its index: with four colliders and this
    // one in slot 1, the one in slot 3 moves to slot 1. If this is the last one it replaces
    // itself, and its slot is reset below.
    list[slot] = list.back();
    list[slot]->_slot = _slot;
    list.pop_back();
    if (&_attached->gameObject() != &gameObject()) --_attached->_childColliders;
    _attached->ApplyMass();
    _attached = nullptr;
    _slot = -1;
  }
  if (_ownBody) {
    world->RemoveStatic(*this);
    world->world().DestroyBody(_ownBody);
    _ownBody = nullptr;
  }
  // Comes after the teardown, so exits sent from here find the collider without fixtures or an
  // attached body.
  world->EndHeldPairsOf(*this);
  world->Flush();
}

void Collider2D::DestroyFixtures() {
  for (b2Fixture* fixture : _fixtures) fixture->GetBody()->DestroyFixture(fixture);
  // Box2D has freed the fixtures, so the stale pointers must go before anything walks the list.
  _fixtures.clear();
}

// Appends to _fixtures, so a rebuild calls DestroyFixtures first or the old fixtures would stay
// beside the new.
void Collider2D::CreateFixtures() {
  b2Body* body = _attached ? _attached->_body : _ownBody;
  if (!body) return;
  const Transform& t = transform();
  const Vector3 lossy = t.lossyScale();
  const Vector3 position = t.position();
  const Quaternion rotation = t.rotation();
  const b2Transform frame = body->GetTransform();
  _builtScale = {lossy.x, lossy.y};
  // On the body's own object the shape is built in the object's frame exactly;
  // anything else goes through world space into the body's frame.
  _builtExact = (!_attached || &_attached->gameObject() == &gameObject()) && rotation.x == 0.0f && rotation.y == 0.0f;
  // Origin and right direction as seen from the body, kept for PoseChangedOnBody. With an
  // unrotated body at (5, 0) and the collider at (7, 1), the origin is (2, 1).
  const b2Vec2 relative = b2MulT(frame, b2Vec2(position.x, position.y));
  const Vector3 right = rotation * Vector3::right;
  const b2Vec2 relativeRight = b2MulT(frame.q, b2Vec2(right.x, right.y));
  _builtRelativePosition = {relative.x, relative.y};
  _builtRelativeRight = {relativeRight.x, relativeRight.y};
  // The point already carries the scale, so only rotation and position are applied. Dropping z
  // flattens a tilted collider onto the x-y plane.
  auto toBody = [&](Vector2 local) {
    if (_builtExact) return b2Vec2(local.x, local.y);
    const Vector3 world = position + rotation * Vector3(local.x, local.y, 0.0f);
    return b2MulT(frame, b2Vec2(world.x, world.y));
  };

  std::vector<ColliderShape> shapes;
  BuildShapes(_builtScale, shapes);
  b2FixtureDef def;
  def.friction = _friction;
  def.restitution = _bounciness;
  def.isSensor = _isTrigger;
  // Leads from a fixture back to its collider.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  for (const ColliderShape& shape : shapes) {
    def.density = _density * shape.densityScale;
    switch (shape.kind) {
      case ColliderShape::Kind::Circle: {
        // Written as a negated "greater than" so that a NaN radius is skipped too; the area and
        // edge tests below do the same.
        if (!(shape.radius > b2_linearSlop * 0.5f)) break;
        b2CircleShape circle;
        circle.m_p = toBody(shape.center);
        circle.m_radius = shape.radius;
        // CreateFixture clones the shape, so a local one is enough.
        def.shape = &circle;
        _fixtures.push_back(body->CreateFixture(&def));
        break;
      }
      case ColliderShape::Kind::Polygon: {
        // Points beyond Box2D's limit are dropped, as the array below has no room for them.
        const int count = static_cast<int>(std::min<std::size_t>(shape.points.size(), b2_maxPolygonVertices));
        if (count < 3) break;
        b2Vec2 points[b2_maxPolygonVertices];
        for (int i = 0; i < count; ++i) points[i] = toBody(shape.points[static_cast<std::size_t>(i)]);
        // Box2D swaps a degenerate outline for a unit box; such a shape is skipped.
        if (!(std::abs(PolygonArea(points, count)) > 4.0f * b2_linearSlop * b2_linearSlop)) break;
        b2PolygonShape polygon;
        polygon.Set(points, count);
        def.shape = &polygon;
        _fixtures.push_back(body->CreateFixture(&def));
        break;
      }
      case ColliderShape::Kind::Edge: {
        if (shape.points.size() < 2) break;
        const b2Vec2 a = toBody(shape.points[0]);
        const b2Vec2 b = toBody(shape.points[1]);
        if (!(b2DistanceSquared(a, b) > b2_linearSlop * b2_linearSlop)) break;
        b2EdgeShape edge;
        edge.SetTwoSided(a, b);
        def.shape = &edge;
        _fixtures.push_back(body->CreateFixture(&def));
        break;
      }
    }
  }
}

// Records the parent of each object on the way up to the body's object. For a collider on C, under
// B, under the body's object A, the chain is B, A; on A itself it is empty. A static collider's
// chain runs to the root and ends in null.
void Collider2D::RememberChain() {
  _chain.clear();
  const GameObject* bodyObject = _attached ? &_attached->gameObject() : nullptr;
  for (const GameObject* o = &gameObject(); o && o != bodyObject; o = o->parent()) _chain.push_back(o->parent());
}

// Repeats the walk of RememberChain. Recorded parents are compared but not dereferenced, so one
// destroyed since then does no harm.
bool Collider2D::ChainChanged() const {
  const GameObject* bodyObject = _attached ? &_attached->gameObject() : nullptr;
  std::size_t i = 0;
  for (const GameObject* o = &gameObject(); o && o != bodyObject; o = o->parent(), ++i)
    if (i >= _chain.size() || _chain[i] != o->parent()) return true;
  return i != _chain.size();
}

bool Collider2D::PoseChangedOnBody() const {
  const b2Body* body = _attached ? _attached->_body : _ownBody;
  if (!body) return false;
  const Transform& t = transform();
  const Vector3 lossy = t.lossyScale();
  // The scale is baked into the fixture points, so any difference calls for a rebuild.
  if (lossy.x != _builtScale.x || lossy.y != _builtScale.y) return true;
  const Quaternion rotation = t.rotation();
  const bool exact = (!_attached || &_attached->gameObject() == &gameObject()) && rotation.x == 0.0f && rotation.y == 0.0f;
  if (exact != _builtExact) return true;
  // Exact points lie in the object's own frame, so moving it or turning it about z leaves them
  // valid.
  if (exact) return false;
  const b2Transform frame = body->GetTransform();
  const Vector3 position = t.position();
  const b2Vec2 relative = b2MulT(frame, b2Vec2(position.x, position.y));
  const Vector3 right = rotation * Vector3::right;
  const b2Vec2 relativeRight = b2MulT(frame.q, b2Vec2(right.x, right.y));
  // The right direction has unit length in the plane when there is no tilt, so its slack amounts
  // to about 0.0001 radians.
  return std::abs(relative.x - _builtRelativePosition.x) > kPoseSlack ||
         std::abs(relative.y - _builtRelativePosition.y) > kPoseSlack ||
         std::abs(relativeRight.x - _builtRelativeRight.x) > kPoseSlack ||
         std::abs(relativeRight.y - _builtRelativeRight.y) > kPoseSlack;
}

void Collider2D::ShapeChanged() {
  PhysicsWorld* world = PhysicsWorld::Find(_world);
  // Out of the world there is nothing to rebuild; the next Attach builds from the new values.
  if (!world || (!_attached && !_ownBody)) return;
  {
    // The hold must span both calls, because contacts vanish with the old fixtures and would
    // otherwise count as ended.
    PhysicsWorld::Hold hold(*world);
    DestroyFixtures();
    CreateFixtures();
  }
  if (_attached) _attached->ApplyMass();
}

void Collider2D::SetIsTrigger(bool value) {
  // Without this, setting the same value again would end contacts that still hold.
  if (value == _isTrigger) return;
  _isTrigger = value;
  PhysicsWorld* world = PhysicsWorld::Find(_world);
  if (!world || (!_attached && !_ownBody)) return;
  {
    // A contact changes kind: the old one ends (exit) and the new kind begins next step.
    PhysicsWorld::Defer defer(*world);
    DestroyFixtures();
    CreateFixtures();
    if (_attached) _attached->ApplyMass();
    world->EndHeldPairsOf(*this);
  }
  // Runs after the block so that the deferral has ended first.
  world->Flush();
}

void Collider2D::SetOffset(Vector2 value) {
  _offset = value;
  ShapeChanged();
}

void Collider2D::SetDensity(float value) {
  _density = value;
  // Density is given to fixtures as they are built, and the rebuild also refreshes the body's
  // mass.
  ShapeChanged();
}

void Collider2D::SetFriction(float value) {
  _friction = value;
  for (b2Fixture* fixture : _fixtures) fixture->SetFriction(value);
}

void Collider2D::SetBounciness(float value) {
  _bounciness = value;
  for (b2Fixture* fixture : _fixtures) fixture->SetRestitution(value);
}

Rect Collider2D::bounds() const {
  if (_fixtures.empty()) {
    const Vector3 p = transform().position();
    return Rect(p.x, p.y, 0.0f, 0.0f);
  }
  b2AABB box;
  // Starts inside out, so the first part combined sets the box by itself.
  box.lowerBound.Set(b2_maxFloat, b2_maxFloat);
  box.upperBound.Set(-b2_maxFloat, -b2_maxFloat);
  for (const b2Fixture* fixture : _fixtures) {
    const b2Shape* shape = fixture->GetShape();
    for (int child = 0; child < shape->GetChildCount(); ++child) {
      b2AABB part;
      shape->ComputeAABB(&part, fixture->GetBody()->GetTransform(), child);
      box.Combine(part);
    }
  }
  return Rect::MinMaxRect(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y);
}

// An edge encloses no area, so Box2D finds no point inside it.
bool Collider2D::OverlapPoint(Vector2 point) const {
  for (const b2Fixture* fixture : _fixtures)
    if (fixture->GetBody()->IsEnabled() && fixture->TestPoint(b2Vec2(point.x, point.y))) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  const PhysicsWorld* world = PhysicsWorld::Find(_world);
  return world && world->IsTouching(*this, other);
}

}  // namespace engine
