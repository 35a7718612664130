/*
 * Keeps the Box2D world in step with the game's transforms and turns its contacts into Enter and
 * Exit callbacks. Each step runs in a fixed order: PreStep carries transforms, requested moves and
 * constraints into the bodies, Box2D solves, PostStep writes poses back, and Dispatch delivers the
 * queued events. Box2D's contact callbacks only count and queue, so game callbacks wait until the
 * solver is done. Contacts are counted per pair of colliders, so a pair touching through several
 * fixtures begins and ends once. The world belongs to one Runtime generation, and Find hides it
 * from any other.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/CallbackGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::unique_ptr<PhysicsWorld> gWorld;
PhysicsSettings gSettings;

const ProcessWideReset gReset{[] {
  gWorld.reset();
  gSettings = PhysicsSettings{};
}};

// The step and its contact callbacks, in their declared place of each fixed step.
const EngineSystemDeclaration kPhysics{EngineSystem::Physics, [] {
  // Find rather than Get, so a Runtime that has no physics world does not gain one just by
  // stepping.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Step(Time::fixedDeltaTime());
}};

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

Rigidbody2D* BodyOf(b2Fixture* fixture) {
  return reinterpret_cast<Rigidbody2D*>(fixture->GetBody()->GetUserData().pointer);
}

Vector2 ToVector(b2Vec2 v) { return {v.x, v.y}; }

// Plain equality without a tolerance: the baselines hold values previously read or written, so
// even the smallest placement by game code is noticed.
bool SameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SameBits(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// The angle nearest `reference` that turns like `angle`, so a teleport does not
// make a body's unwrapped rotation jump by whole turns.
float NearestEquivalent(float angle, float reference) {
  constexpr float kTurn = 2.0f * b2_pi;
  // For an angle of 0.1 and a reference of 12.6, the difference is 1.99 turns, rounded to 2, which
  // gives 12.67 instead of a jump back to 0.1.
  return angle + kTurn * std::round((reference - angle) / kTurn);
}

Quaternion RotationAfter(float angle, float previousAngle, Quaternion previous) {
  // With no x or y part the rotation is purely about z and is built from the absolute angle, so
  // rounding errors do not add up over many steps.
  if (previous.x == 0.0f && previous.y == 0.0f) return {0.0f, 0.0f, std::sin(angle * 0.5f), std::cos(angle * 0.5f)};
  // A tilted object (a model flipped about y) keeps its tilt and turns about z.
  return Quaternion::AngleAxis((angle - previousAngle) * Mathf::Rad2Deg, Vector3::forward) * previous;
}

bool Dying(const Collider2D& collider) { return !collider.IsAlive() || collider.gameObject().isBeingDestroyed(); }

Vector2 VelocityOf(const Rigidbody2D* body) { return body ? body->velocity() : Vector2::zero; }

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  Runtime& runtime = Runtime::Current();
  // A world left over from an earlier Runtime is replaced here, and the new one starts with the
  // current gravity setting.
  if (!gWorld || gWorld->_generation != runtime.generation()) gWorld = std::make_unique<PhysicsWorld>(runtime.generation());
  return *gWorld;
}

PhysicsWorld* PhysicsWorld::Find() {
  if (!gWorld || !Runtime::Exists() || gWorld->_generation != Runtime::Current().generation()) return nullptr;
  return gWorld.get();
}

PhysicsWorld* PhysicsWorld::Find(std::uint64_t generation) {
  // Lets the holder of a stored generation check that its world still exists; generation 0 matches
  // no world.
  return gWorld && generation != 0 && gWorld->_generation == generation ? gWorld.get() : nullptr;
}

PhysicsSettings& PhysicsWorld::Settings() { return gSettings; }

PhysicsWorld::PhysicsWorld(std::uint64_t generation)
    : _generation(generation), _world(b2Vec2(gSettings.gravity.x, gSettings.gravity.y)) {
  _world.SetContactListener(this);
  _world.SetContactFilter(this);
}

PhysicsWorld::~PhysicsWorld() {
  // Components still holding bodies belong to a Runtime that is gone; they check the
  // generation before touching Box2D, so only the listener needs unhooking.
  _world.SetContactListener(nullptr);
  _world.SetContactFilter(nullptr);
}

float PhysicsWorld::AngleOf(Quaternion q) {
  // The turn about z, between -pi and pi, so whole turns are lost. A quarter turn has z = w =
  // 0.7071, giving atan2(1, 0) = pi/2.
  return std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
}

// ---- lists ----

void PhysicsWorld::AddBody(Rigidbody2D& body) {
  // A slot of -1 means "not listed", which makes adding twice or removing twice harmless.
  if (body._slot >= 0) return;
  body._slot = static_cast<std::int32_t>(_bodies.size());
  _bodies.push_back(&body);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
  if (body._slot < 0) return;
  const auto slot = static_cast<std::size_t>(body._slot);
  // The last body fills the gap, so removal takes constant time but changes the order: removing A
  // from A, B, C leaves C, B. The slot is cleared last because, when the body is itself the last
  // entry, the line below writes its old slot back.
  _bodies[slot] = _bodies.back();
  _bodies[slot]->_slot = body._slot;
  _bodies.pop_back();
  body._slot = -1;
}

void PhysicsWorld::AddStatic(Collider2D& collider) {
  if (collider._slot >= 0) return;
  collider._slot = static_cast<std::int32_t>(_statics.size());
  _statics.push_back(&collider);
}

void PhysicsWorld::RemoveStatic(Collider2D& collider) {
  if (collider._slot < 0) return;
  const auto slot = static_cast<std::size_t>(collider._slot);
  // Same swap with the last entry as in RemoveBody.
  _statics[slot] = _statics.back();
  _statics[slot]->_slot = collider._slot;
  _statics.pop_back();
  collider._slot = -1;
}

// ---- contacts ----

std::uint64_t PhysicsWorld::KeyOf(const Collider2D& a, const Collider2D& b) {
  // Sorting the ids gives one key for both orders: 7 and 3, or 3 and 7, both yield 7 in the upper
  // half and 3 in the lower. Ids must fit in 32 bits for keys to stay distinct.
  const std::uint64_t low = std::min(a._id, b._id);
  const std::uint64_t high = std::max(a._id, b._id);
  return (high << 32) | low;
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const Collider2D* a = ColliderOf(fixtureA);
  const Collider2D* b = ColliderOf(fixtureB);
  // One row is enough because IgnoreLayerCollision keeps the table symmetric. The index and the
  // shift rely on `_layer` being within 0..31, which CheckCollider ensures by clamping.
  if ((gSettings.layerMasks[static_cast<std::size_t>(a->_layer)] & (std::uint32_t{1} << b->_layer)) == 0) return false;
  if (fixtureA->IsSensor() || fixtureB->IsSensor()) return true;
  // Kinematic bodies are dynamic inside Box2D (so that they meet static triggers);
  // solid contacts with static and kinematic bodies stay off, as for real kinematics.
  const Rigidbody2D* bodyA = BodyOf(fixtureA);
  const Rigidbody2D* bodyB = BodyOf(fixtureB);
  const bool movesA = bodyA && bodyA->_bodyType == RigidbodyType2D::Dynamic;
  const bool movesB = bodyB && bodyB->_bodyType == RigidbodyType2D::Dynamic;
  return movesA || movesB;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
  b2Fixture* fixtureA = contact->GetFixtureA();
  b2Fixture* fixtureB = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fixtureA);
  Collider2D* b = ColliderOf(fixtureB);
  auto [it, inserted] = _pairs.try_emplace(KeyOf(*a, *b));
  Pair& pair = it->second;
  if (inserted) {
    pair.a = a;
    pair.b = b;
    // These counts let EndHeldPairsOf skip scanning the whole map for a collider that has no
    // pairs.
    ++a->_pairCount;
    ++b->_pairCount;
  }
  // Only the first touching fixture pair makes an event. A box resting on two segments of one edge
  // collider raises the count to 2 but begins once, and EndContact ends it when the count is back
  // to 0.
  if (pair.count++ > 0) return;
  // The pair parted only because its fixtures were rebuilt under a Hold and now touches again, so
  // neither an Exit nor a second Enter is queued.
  if (pair.held) {
    pair.held = false;
    --_heldCount;
    return;
  }
  // A body destroyed earlier in the frame is still in the world until its end; what
  // it touches meanwhile is no news to anyone.
  pair.silent = Dying(*a) || Dying(*b);
  if (pair.silent) return;
  pair.trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
  Event event;
  event.collider = {a, b};
  event.body = {BodyOf(fixtureA), BodyOf(fixtureB)};
  event.begin = true;
  event.trigger = pair.trigger;
  if (!event.trigger) {
    // The contact details are copied now because delivery happens after the step, when the solver
    // has moved things on and the b2Contact may be gone.
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    event.pointCount = std::min(contact->GetManifold()->pointCount, 2);
    for (int i = 0; i < event.pointCount; ++i) event.points[static_cast<std::size_t>(i)] = ToVector(manifold.points[i]);
    event.normal = ToVector(manifold.normal);
    const b2Vec2 at = event.pointCount > 0 ? manifold.points[0] : fixtureA->GetBody()->GetWorldCenter();
    // Taken before the solver responds to this contact, so callbacks see the speed of the impact
    // and not what is left after it. Spin is included, since the velocity is that of the touching
    // point.
    event.velocity = {ToVector(fixtureA->GetBody()->GetLinearVelocityFromWorldPoint(at)),
                      ToVector(fixtureB->GetBody()->GetLinearVelocityFromWorldPoint(at))};
  }
  _pending.push_back(event);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
  const Collider2D* a = ColliderOf(contact->GetFixtureA());
  const Collider2D* b = ColliderOf(contact->GetFixtureB());
  auto it = _pairs.find(KeyOf(*a, *b));
  // Nothing to do when the pair has already been erased, or is held with its count at 0.
  if (it == _pairs.end() || it->second.count == 0) return;
  if (--it->second.count > 0) return;
  // While a Hold is active the end is only noted. BeginContact may still cancel it; otherwise
  // EndHeldPairs or EndHeldPairsOf turns it into an Exit.
  if (_holding > 0) {
    it->second.held = true;
    ++_heldCount;
    return;
  }
  QueueEnd(it->second);
  ErasePair(it);
}

void PhysicsWorld::QueueEnd(const Pair& pair) {
  // The Enter of a silent pair was never queued, so its Exit must not be either.
  if (pair.silent) return;
  Event event;
  event.collider = {pair.a, pair.b};
  // Uses the colliders' present bodies rather than a contact, because a held pair ends after its
  // b2Contact is gone.
  event.body = {pair.a->_attached, pair.b->_attached};
  event.trigger = pair.trigger;
  _pending.push_back(event);
}

void PhysicsWorld::ErasePair(std::unordered_map<std::uint64_t, Pair>::iterator it) {
  // Every removal from the map that should keep the counters right goes through here: the held
  // count and both colliders' pair counts change together with the entry.
  if (it->second.held) --_heldCount;
  --it->second.a->_pairCount;
  --it->second.b->_pairCount;
  _pairs.erase(it);
}

void PhysicsWorld::EndHeldPairs() {
  // Runs after the solver, which has had its chance to touch held pairs again; those still held
  // have really parted.
  if (_heldCount == 0) return;
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    // Fetched before the erase, which invalidates only the iterator of the erased entry.
    auto next = std::next(it);
    if (it->second.held) {
      QueueEnd(it->second);
      ErasePair(it);
    }
    it = next;
  }
}

void PhysicsWorld::EndHeldPairsOf(const Collider2D& collider) {
  if (_heldCount == 0 || collider._pairCount == 0) return;
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    auto next = std::next(it);
    const Pair& pair = it->second;
    if (pair.held && (pair.a == &collider || pair.b == &collider)) {
      QueueEnd(pair);
      ErasePair(it);
    }
    it = next;
  }
}

void PhysicsWorld::Forget(const Collider2D& collider) {
  if (collider._pairCount == 0) return;
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    auto next = std::next(it);
    if (it->second.a == &collider || it->second.b == &collider) ErasePair(it);
    it = next;
  }
  std::erase_if(_pending, [&](const Event& e) { return e.collider[0] == &collider || e.collider[1] == &collider; });
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
  // Colliders from another generation, or outside any world, have no pairs here.
  if (a._world != _generation || b._world != _generation) return false;
  auto it = _pairs.find(KeyOf(a, b));
  // A held pair still counts as touching, so rebuilding fixtures does not show up as a gap.
  return it != _pairs.end() && (it->second.count > 0 || it->second.held);
}

void PhysicsWorld::RefilterAll() {
  // Refilter only marks contacts; Box2D asks ShouldCollide again during the next step, and
  // contacts it now refuses end there.
  for (b2Body* body = _world.GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
  FindNewPairsThisStep();
}

void PhysicsWorld::FindNewPairsThisStep() {
  // Box2D pairs refiltered proxies only at the end of the next step, so contacts that
  // a filter change allows would begin a step late. Placing a body where it is makes
  // the world look for new pairs before the step.
  if (b2Body* body = _world.GetBodyList()) body->SetTransform(body->GetPosition(), body->GetAngle());
}

void PhysicsWorld::Flush() {
  // During a step or a running dispatch the events stay queued, and the Dispatch at the end of the
  // step or the loop already running picks them up. A deferral likewise leaves them queued.
  if (_stepping || _dispatching || _deferring > 0) return;
  Dispatch();
}

void PhysicsWorld::Dispatch() {
  if (_dispatching || _pending.empty()) return;
  // A destructor does the clean-up so that an exception cannot leave `_dispatching` set, which
  // would block all later delivery.
  struct Guard {
    PhysicsWorld& world;
    ~Guard() {
      world._dispatching = false;
      world._batch.clear();
    }
  } guard{*this};
  _dispatching = true;
  // Callbacks may end more contacts (disabling, deactivating); those queue behind
  // the batch and are delivered in this same pass, in order.
  while (!_pending.empty()) {
    _batch.clear();
    // Swapping gives callbacks an empty `_pending` to append to, so the list being walked does not
    // grow under the loop, and both buffers keep their capacity.
    _batch.swap(_pending);
    for (const Event& event : _batch) {
      Deliver(event, 0);
      Deliver(event, 1);
    }
  }
}

void PhysicsWorld::Deliver(const Event& event, int side) {
  const auto self = static_cast<std::size_t>(side);
  const std::size_t other = 1 - self;
  Collider2D* mine = event.collider[self];
  Collider2D* theirs = event.collider[other];
  GameObject* owners[2] = {&mine->gameObject(), nullptr};
  // A collider on a child object reports to its own object and then to the body's. When both are
  // the same object the second slot stays null, so nobody is told twice.
  if (Rigidbody2D* body = event.body[self]; body && &body->gameObject() != owners[0]) owners[1] = &body->gameObject();

  Collision2D collision;
  if (!event.trigger) {
    collision.collider = theirs;
    collision.otherCollider = mine;
    collision.rigidbody = event.body[other];
    collision.otherRigidbody = event.body[self];
    collision.gameObject = &theirs->gameObject();
    collision.transform = &theirs->transform();
    if (event.begin) {
      // Velocity of the other side as seen from the receiver: falling at (0, -3) onto a resting
      // floor gives (0, 3).
      collision.relativeVelocity = event.velocity[other] - event.velocity[self];
      collision.contactCount = event.pointCount;
      // Box2D's normal points from the first fixture to the second. The first side is pushed the
      // opposite way, so it gets the negated normal and the second side gets it as is.
      const Vector2 normal = side == 0 ? -event.normal : event.normal;
      for (std::size_t i = 0; i < 2; ++i) collision.contacts[i] = {event.points[i], normal};
    } else {
      // An Exit carries no contact points, so the current body velocities are used, with zero for
      // a side without a Rigidbody2D.
      collision.relativeVelocity = VelocityOf(event.body[other]) - VelocityOf(event.body[self]);
    }
  }

  for (GameObject* owner : owners) {
    if (!owner || !owner->IsAlive() || !owner->activeInHierarchy()) continue;
    // The shared list can be reused because Dispatch does not nest: a callback that causes more
    // events only adds to the queue.
    owner->GetComponents(_receivers);
    for (Behaviour* behaviour : _receivers) {
      // A callback may destroy or deactivate what the next one would reach.
      if (!behaviour->IsAlive() || !owner->activeInHierarchy()) continue;
      if (event.trigger) {
        if (event.begin)
          CallbackGuard::Run(behaviour, "OnTriggerEnter2D", [&] { behaviour->OnTriggerEnter2D(theirs); });
        else
          CallbackGuard::Run(behaviour, "OnTriggerExit2D", [&] { behaviour->OnTriggerExit2D(theirs); });
      } else if (event.begin) {
        CallbackGuard::Run(behaviour, "OnCollisionEnter2D", [&] { behaviour->OnCollisionEnter2D(collision); });
      } else {
        CallbackGuard::Run(behaviour, "OnCollisionExit2D", [&] { behaviour->OnCollisionExit2D(collision); });
      }
    }
  }
}

// ---- the step ----

void PhysicsWorld::Step(float seconds) {
  if (seconds <= 0.0f) return;
  {
    // Clears the flag at the end of the inner block, before Dispatch, and also when something
    // inside throws.
    struct Guard {
      bool& flag;
      ~Guard() { flag = false; }
    } guard{_stepping};
    _stepping = true;
    PreStep(seconds);
    _world.Step(seconds, gSettings.velocityIterations, gSettings.positionIterations);
    PostStep();
    // Must follow the solver, whose BeginContact calls can cancel a hold, and precede Dispatch, so
    // that these Exits go out in the same step.
    EndHeldPairs();
  }
  Dispatch();
}

void PhysicsWorld::PreStep(float seconds) {
  _reattach.clear();
  // Most bodies were moved by nothing but the last step, and most steps change no
  // layer: those bodies skip reading their pose and checking their colliders.
  const bool layersChanged = _seenLayerChanges != GameObject::LayerChanges();
  _seenLayerChanges = GameObject::LayerChanges();
  for (Rigidbody2D* rb : _bodies) {
    b2Body* body = rb->_body;
    const Transform& transform = rb->transform();
    const bool placed = !transform.PoseUnchangedSince(rb->_poseStamp);
    if (placed && rb->InWorld()) {
      const Vector3 position = transform.position();
      const Quaternion rotation = transform.rotation();
      if (!SameBits(position, rb->_syncedPosition) || !SameBits(rotation, rb->_syncedRotation)) {
        // Game code placed the transform (or its parent moved it): the body follows.
        const float angle = NearestEquivalent(AngleOf(rotation), body->GetAngle());
        body->SetTransform(b2Vec2(position.x, position.y), angle);
        // A sleeping body is not simulated, so one moved into mid-air would otherwise hang there.
        if (rb->_bodyType != RigidbodyType2D::Static) body->SetAwake(true);
        rb->_syncedPosition = position;
        rb->_syncedRotation = rotation;
        // Two baselines are kept: the synced pose is what the transform showed, the written pose
        // is what the body had. Setting both here makes PostStep see only what physics changes
        // from now on.
        rb->_writtenX = position.x;
        rb->_writtenY = position.y;
        rb->_writtenAngle = angle;
      }
    }
    // A collider on the body's own object only changes with that object's pose or
    // layer; those below it can also be moved or re-parented on their own.
    if (placed || layersChanged || rb->_childColliders > 0)
      for (Collider2D* collider : rb->_colliders) CheckCollider(*collider);
    // A body outside the world keeps its old stamp, so its pose is still looked at once it is
    // back.
    if (placed && rb->InWorld()) rb->_poseStamp = transform.PoseStamp();
    // Nothing re-parents during the step, so the read-back can go by this.
    rb->_parented = transform.parent() != nullptr;
    if (!rb->InWorld() || rb->_bodyType == RigidbodyType2D::Static) continue;

    if (rb->_bodyType == RigidbodyType2D::Kinematic) {
      // Saved before a requested move overwrites the velocity, so that PostStep can hand back the
      // value game code set.
      rb->_heldVelocity = ToVector(body->GetLinearVelocity());
      rb->_heldAngularVelocity = body->GetAngularVelocity();
    }
    if (rb->_hasMovePosition || rb->_hasMoveRotation) {
      rb->_moveRestoreVelocity = ToVector(body->GetLinearVelocity());
      rb->_moveRestoreAngularVelocity = body->GetAngularVelocity();
      // A requested move becomes a velocity for this one step, so the body travels there and meets
      // contacts on the way. A target 0.5 units off with a step of 0.02 s needs 25 units per
      // second.
      if (rb->_hasMovePosition) {
        const b2Vec2 delta = b2Vec2(rb->_movePosition.x, rb->_movePosition.y) - body->GetPosition();
        body->SetLinearVelocity((1.0f / seconds) * delta);
      }
      if (rb->_hasMoveRotation) body->SetAngularVelocity((rb->_moveRotation - body->GetAngle()) / seconds);
      body->SetAwake(true);
    }
    const bool freezeX = HasConstraint(rb->_constraints, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasConstraint(rb->_constraints, RigidbodyConstraints2D::FreezePositionY);
    // Comes after the moves, so a frozen axis also cancels the velocity a move has just set. The
    // position is remembered for PostStep to restore.
    if (freezeX || freezeY) {
      rb->_frozenPosition = ToVector(body->GetPosition());
      b2Vec2 v = body->GetLinearVelocity();
      if (freezeX) v.x = 0.0f;
      if (freezeY) v.y = 0.0f;
      body->SetLinearVelocity(v);
    }
  }
  for (Collider2D* collider : _statics) {
    const Transform& transform = collider->transform();
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    if (!SameBits(position, collider->_syncedPosition) || !SameBits(rotation, collider->_syncedRotation)) {
      // No whole turns need preserving for a collider without a Rigidbody2D, so the plain angle is
      // used.
      collider->_ownBody->SetTransform(b2Vec2(position.x, position.y), AngleOf(rotation));
      collider->_syncedPosition = position;
      collider->_syncedRotation = rotation;
    }
    CheckCollider(*collider);
  }
  // Waits until both loops are done, so that detaching and attaching cannot disturb the lists they
  // walk.
  for (Collider2D* collider : _reattach) {
    collider->Detach();
    if (collider->InWorld()) collider->Attach();
  }
}

void PhysicsWorld::CheckCollider(Collider2D& collider) {
  const int layer = std::clamp(collider.gameObject().layer(), 0, 31);
  if (layer != collider._layer) {
    collider._layer = layer;
    // The new layer is stored first because ShouldCollide reads `_layer`, not the GameObject.
    for (b2Fixture* fixture : collider._fixtures) fixture->Refilter();
    FindNewPairsThisStep();
  }
  if (collider.ChainChanged()) {
    _reattach.push_back(&collider);
    return;
  }
  if (collider.PoseChangedOnBody()) {
    // Destroying fixtures makes Box2D end their contacts. The Hold parks those ends, and pairs
    // that touch again in the coming step carry on without an Exit and Enter.
    Hold hold(*this);
    collider.DestroyFixtures();
    collider.CreateFixtures();
    // Box2D derives mass from the fixtures, so replacing them means the body's own mass has to be
    // applied again.
    if (collider._attached) collider._attached->ApplyMass();
  }
}

void PhysicsWorld::PostStep() {
  bool anyParented = false;
  for (Rigidbody2D* rb : _bodies) {
    if (!rb->InWorld() || rb->_bodyType == RigidbodyType2D::Static) continue;
    b2Body* body = rb->_body;
    if (rb->_hasMovePosition || rb->_hasMoveRotation) {
      const b2Vec2 position = rb->_hasMovePosition ? b2Vec2(rb->_movePosition.x, rb->_movePosition.y) : body->GetPosition();
      // Puts the body exactly on its target even if contacts held it back, then restores the
      // earlier velocity so that the one-step speed does not carry on. Clearing the flags makes
      // each request last one step.
      body->SetTransform(position, rb->_hasMoveRotation ? rb->_moveRotation : body->GetAngle());
      body->SetLinearVelocity(b2Vec2(rb->_moveRestoreVelocity.x, rb->_moveRestoreVelocity.y));
      body->SetAngularVelocity(rb->_moveRestoreAngularVelocity);
      rb->_hasMovePosition = false;
      rb->_hasMoveRotation = false;
    }
    if (rb->_bodyType == RigidbodyType2D::Kinematic) {
      // Contacts barely move the pinned mass; give back exactly what game code set.
      body->SetLinearVelocity(b2Vec2(rb->_heldVelocity.x, rb->_heldVelocity.y));
      body->SetAngularVelocity(rb->_heldAngularVelocity);
    }
    const bool freezeX = HasConstraint(rb->_constraints, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasConstraint(rb->_constraints, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX || freezeY) {
      b2Vec2 position = body->GetPosition();
      b2Vec2 v = body->GetLinearVelocity();
      // Only the frozen axis returns to its position before the step. With X frozen, a body pushed
      // from (2, 5) to (2.1, 4.8) ends at (2, 4.8).
      if (freezeX) position.x = rb->_frozenPosition.x, v.x = 0.0f;
      if (freezeY) position.y = rb->_frozenPosition.y, v.y = 0.0f;
      if (position != body->GetPosition()) body->SetTransform(position, body->GetAngle());
      body->SetLinearVelocity(v);
    }

    const b2Vec2 position = body->GetPosition();
    const float angle = body->GetAngle();
    Transform& transform = rb->transform();
    const bool parented = rb->_parented;
    anyParented = anyParented || parented;
    // A body at rest leaves its transform untouched, so the pose stamp stays valid and the next
    // PreStep can take its shortcut.
    if (position.x == rb->_writtenX && position.y == rb->_writtenY && angle == rb->_writtenAngle) continue;
    const bool moved = position.x != rb->_writtenX || position.y != rb->_writtenY;
    const bool turned = angle != rb->_writtenAngle;
    // Box2D knows no depth, so z comes from the last synced pose.
    if (moved) transform.SetPosition(Vector3(position.x, position.y, rb->_syncedPosition.z));
    if (turned) transform.SetRotation(RotationAfter(angle, rb->_writtenAngle, rb->_syncedRotation));
    rb->_writtenX = position.x;
    rb->_writtenY = position.y;
    rb->_writtenAngle = angle;
    // The baseline of a parented body is taken in the last loop, since writing its parent can
    // still move it.
    if (parented) continue;
    // Nothing else writes a root's pose during the read-back, so its baseline is
    // what was just written.
    if (moved) rb->_syncedPosition = Vector3(position.x, position.y, rb->_syncedPosition.z);
    // Read back from the transform because PreStep compares exactly with what the transform
    // reports.
    if (turned) rb->_syncedRotation = transform.rotation();
    rb->_poseStamp = transform.PoseStamp();
  }
  if (!anyParented) return;
  // Read back after all writes. A body under another object moves with it when that
  // parent is written (or is written before it), so it goes back to its own pose:
  // a simulated body moves by physics only.
  for (Rigidbody2D* rb : _bodies) {
    if (!rb->InWorld() || rb->_bodyType == RigidbodyType2D::Static) continue;
    Transform& transform = rb->transform();
    if (rb->_parented) {
      const b2Vec2 target = rb->_body->GetPosition();
      const Vector3 position = transform.position();
      // Going through a parent's transform costs some rounding, and the tolerance avoids rewriting
      // poses for that alone.
      constexpr float kSlack = 1e-5f;
      if (std::abs(position.x - target.x) > kSlack || std::abs(position.y - target.y) > kSlack) {
        transform.SetPosition(Vector3(target.x, target.y, position.z));
      }
      const float angle = rb->_body->GetAngle();
      const Quaternion rotation = transform.rotation();
      // The remainder drops whole turns, since the body's angle is unwrapped and AngleOf is not:
      // 6.38 against 0.1 differs by almost nothing.
      if (std::abs(std::remainder(PhysicsWorld::AngleOf(rotation) - angle, 2.0f * b2_pi)) > kSlack) {
        transform.SetRotation(RotationAfter(angle, PhysicsWorld::AngleOf(rotation), rotation));
      }
    }
  }
  // A separate pass, because correcting one body in the loop above can move another beneath it.
  // Baselines are read only once all writes are finished, or the next PreStep would take those
  // shifts for placements by game code.
  for (Rigidbody2D* rb : _bodies) {
    if (!rb->InWorld() || rb->_bodyType == RigidbodyType2D::Static) continue;
    if (!rb->_parented) continue;
    const Transform& transform = rb->transform();
    rb->_syncedPosition = transform.position();
    rb->_syncedRotation = transform.rotation();
    rb->_poseStamp = transform.PoseStamp();
  }
}

}  // namespace engine
