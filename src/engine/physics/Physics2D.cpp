/*
 * Answers overlap and ray queries against the current Box2D world and edits the settings that
 * queries and steps read. An overlap query has two phases: a bounding-box search gathers candidate
 * fixtures into a shared scratch list, then the layer, trigger and exact shape tests narrow them
 * down to colliders. A ray instead goes through a callback that keeps shortening it to the nearest
 * accepted fixture. The setters write the process-wide settings, so they work before a world
 * exists; gravity and layer changes are also pushed into a live world. Without a world, queries
 * come back empty.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// Takes the layer from the GameObject itself, so a layer change counts for queries at once, while
// contacts pick it up in the next PreStep.
bool Accepts(b2Fixture* fixture, int layerMask) {
  if (fixture->IsSensor() && !PhysicsWorld::Settings().queriesHitTriggers) return false;
  return LayerMask::Contains(layerMask, ColliderOf(fixture)->gameObject().layer());
}

class FixtureQuery final : public b2QueryCallback {
 public:
  explicit FixtureQuery(std::vector<b2Fixture*>& found) : _found(found) { _found.clear(); }
  bool ReportFixture(b2Fixture* fixture) override {
    _found.push_back(fixture);
    return true;
  }

 private:
  std::vector<b2Fixture*>& _found;
};

// Scratch lists reused by every query, so that the buffered query allocates nothing
// once warm. Queries run on the main thread only.
std::vector<b2Fixture*>& FoundFixtures() {
  static std::vector<b2Fixture*> found;
  return found;
}
std::vector<Collider2D*>& SeenColliders() {
  static std::vector<Collider2D*> seen;
  return seen;
}

// Calls `visit` once per collider overlapping the circle until it returns false.
template <class Visit>
void ForEachInCircle(Vector2 point, float radius, int layerMask, Visit&& visit) {
  PhysicsWorld* world = PhysicsWorld::Find();
  // Written as a negated comparison so that a NaN radius is turned away along with negative ones.
  // A radius of 0 is allowed.
  if (!world || !(radius >= 0.0f)) return;
  b2CircleShape circle;
  circle.m_radius = radius;
  const b2Transform at(b2Vec2(point.x, point.y), b2Rot(0.0f));
  b2AABB box;
  box.lowerBound.Set(point.x - radius, point.y - radius);
  box.upperBound.Set(point.x + radius, point.y + radius);
  std::vector<b2Fixture*>& found = FoundFixtures();
  FixtureQuery query(found);
  world->world().QueryAABB(&query, box);
  std::vector<Collider2D*>& seen = SeenColliders();
  seen.clear();
  // The box search can return fixtures that merely lie near the circle, hence the exact test
  // below. `visit` must not start another query, since that would refill the list being walked
  // here.
  for (b2Fixture* fixture : found) {
    if (!Accepts(fixture, layerMask)) continue;
    Collider2D* collider = ColliderOf(fixture);
    if (std::find(seen.begin(), seen.end(), collider) != seen.end()) continue;
    const b2Shape* shape = fixture->GetShape();
    bool overlaps = false;
    for (int child = 0; child < shape->GetChildCount() && !overlaps; ++child)
      overlaps = b2TestOverlap(&circle, 0, shape, child, at, fixture->GetBody()->GetTransform());
    if (!overlaps) continue;
    // Marked only after a real overlap: a collider may own several fixtures, and when its first
    // one misses, the next must still be tested.
    seen.push_back(collider);
    if (!visit(collider)) return;
  }
}

class ClosestRay final : public b2RayCastCallback {
 public:
  explicit ClosestRay(int layerMask) : _layerMask(layerMask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    // Box2D reads -1 as "ignore this fixture and go on", so a filtered collider does not block the
    // ray.
    if (!Accepts(fixture, _layerMask)) return -1.0f;
    hit = fixture;
    hitPoint = point;
    hitNormal = normal;
    hitFraction = fraction;
    // Returning the fraction cuts the ray there, so a later report can only be nearer. With hits
    // at 0.6 and then 0.25, the fields end up holding 0.25, whatever the order of the fixtures.
    return fraction;
  }
  b2Fixture* hit = nullptr;
  b2Vec2 hitPoint;
  b2Vec2 hitNormal;
  float hitFraction = 0.0f;

 private:
  int _layerMask;
};

}  // namespace

Vector2 Physics2D::gravity() { return PhysicsWorld::Settings().gravity; }

void Physics2D::SetGravity(Vector2 value) {
  PhysicsWorld::Settings().gravity = value;
  // A world copies gravity when it is built, so a live one has to be told; a later one takes it
  // from the settings.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->world().SetGravity(b2Vec2(value.x, value.y));
}

int Physics2D::velocityIterations() { return PhysicsWorld::Settings().velocityIterations; }
void Physics2D::SetVelocityIterations(int value) { PhysicsWorld::Settings().velocityIterations = std::max(1, value); }
int Physics2D::positionIterations() { return PhysicsWorld::Settings().positionIterations; }
void Physics2D::SetPositionIterations(int value) { PhysicsWorld::Settings().positionIterations = std::max(1, value); }

bool Physics2D::queriesHitTriggers() { return PhysicsWorld::Settings().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { PhysicsWorld::Settings().queriesHitTriggers = value; }
bool Physics2D::queriesStartInColliders() { return PhysicsWorld::Settings().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool value) { PhysicsWorld::Settings().queriesStartInColliders = value; }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  auto& masks = PhysicsWorld::Settings().layerMasks;
  const auto rowA = static_cast<std::size_t>(a);
  const auto rowB = static_cast<std::size_t>(b);
  // Both rows change together because ShouldCollide looks only at the row of its first collider.
  // Ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
  if (ignore) {
    masks[rowA] &= ~LayerMask::Bit(b);
    masks[rowB] &= ~LayerMask::Bit(a);
  } else {
    masks[rowA] |= LayerMask::Bit(b);
    masks[rowB] |= LayerMask::Bit(a);
  }
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (PhysicsWorld::Settings().layerMasks[static_cast<std::size_t>(a)] & LayerMask::Bit(b)) == 0;
}

int Physics2D::GetLayerCollisionMask(int layer) {
  if (!ValidLayer(layer)) return 0;
  return static_cast<int>(PhysicsWorld::Settings().layerMasks[static_cast<std::size_t>(layer)]);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
  Collider2D* first = nullptr;
  ForEachInCircle(point, radius, layerMask, [&](Collider2D* collider) {
    // Stops at the first overlap in search order, which need not be the nearest collider.
    first = collider;
    return false;
  });
  return first;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
  std::vector<Collider2D*> all;
  ForEachInCircle(point, radius, layerMask, [&](Collider2D* collider) {
    all.push_back(collider);
    return true;
  });
  return all;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, Collider2D** results, int size, int layerMask) {
  int count = 0;
  if (!results || size <= 0) return 0;
  ForEachInCircle(point, radius, layerMask, [&](Collider2D* collider) {
    results[count++] = collider;
    // With size 3, the third write makes count 3 and ends the search, so nothing is written past
    // the array. The size check above matters because each visit writes before it compares.
    return count < size;
  });
  return count;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  PhysicsWorld* world = PhysicsWorld::Find();
  if (!world) return nullptr;
  const b2Vec2 p(point.x, point.y);
  b2AABB box;
  box.lowerBound = p;
  box.upperBound = p;
  std::vector<b2Fixture*>& found = FoundFixtures();
  FixtureQuery query(found);
  world->world().QueryAABB(&query, box);
  for (b2Fixture* fixture : found)
    if (Accepts(fixture, layerMask) && fixture->TestPoint(p)) return ColliderOf(fixture);
  return nullptr;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  RaycastHit2D result;
  PhysicsWorld* world = PhysicsWorld::Find();
  const Vector2 unit = direction.normalized();
  if (!world || !(distance > 0.0f) || unit == Vector2::zero) return result;
  // Box2D's ray cast does not report a solid shape that contains the origin, so this case needs a
  // point test first. Such a hit lies at the origin, with a normal facing back along the ray.
  if (PhysicsWorld::Settings().queriesStartInColliders) {
    if (Collider2D* inside = OverlapPoint(origin, layerMask)) {
      result.collider = inside;
      result.rigidbody = inside->attachedRigidbody();
      result.point = origin;
      result.normal = -unit;
      return result;
    }
  }
  ClosestRay ray(layerMask);
  const Vector2 end = origin + unit * distance;
  world->world().RayCast(&ray, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
  if (!ray.hit) return result;
  result.collider = ColliderOf(ray.hit);
  result.rigidbody = result.collider->attachedRigidbody();
  result.point = {ray.hitPoint.x, ray.hitPoint.y};
  result.normal = {ray.hitNormal.x, ray.hitNormal.y};
  result.fraction = ray.hitFraction;
  // The fraction is relative to the whole ray, whose length is `distance` because `unit` has
  // length 1: 0.25 of a ray of 8 gives 2 world units.
  result.distance = ray.hitFraction * distance;
  return result;
}

void Physics2D::Simulate(float seconds) {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Step(seconds);
}

}  // namespace engine
