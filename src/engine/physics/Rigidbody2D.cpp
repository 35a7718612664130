/*
 * Keeps a Box2D body in line with its component's settings and transform. EnsureBody makes the
 * body for the current world, setters such as SetDrag store a value and push it to the body if
 * there is one, and TearDown destroys the body and lets its colliders attach elsewhere. The stored
 * world generation guards the body pointer, which is valid only while that world lives. Disabling,
 * tearing down and switching simulation off end with a Flush, so queued callbacks run after the
 * body's state is settled.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Kinematic bodies are dynamic inside Box2D with this mass, so that contacts with
// dynamic bodies hardly move them (their velocity is restored after each step).
constexpr float kPinnedMass = 1e9f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

}  // namespace

Rigidbody2D::~Rigidbody2D() { TearDown(); }

void Rigidbody2D::OnEnable() {
  EnsureBody();
  PhysicsWorld& world = PhysicsWorld::Get();
  world.AddBody(*this);
  if (_simulated) {
    // Placed before it is enabled, so Box2D enters the fixtures at the current pose and not where
    // the body was left.
    PlaceBodyAtTransform();
    _body->SetEnabled(true);
  }
  ClaimColliders();
}

void Rigidbody2D::OnDisable() {
  // Null when the world that made _body is gone; the pointer is then stale and must not be used.
  PhysicsWorld* world = PhysicsWorld::Find(_world);
  if (!world || !_body) return;
  world->RemoveBody(*this);
  _body->SetEnabled(false);
  world->Flush();
}

void Rigidbody2D::OnDestroy() { TearDown(); }

void Rigidbody2D::EnsureBody() {
  PhysicsWorld& world = PhysicsWorld::Get();
  // A body from an earlier generation is not destroyed here: it went with its world, so only the
  // fields that refer to it are reset.
  if (_body && _world == world.generation()) return;
  _world = world.generation();
  _colliders.clear();
  _childColliders = 0;
  _slot = -1;
  const Transform& t = transform();
  const Vector3 position = t.position();
  const Quaternion rotation = t.rotation();
  b2BodyDef def;
  def.type = _bodyType == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
  def.position.Set(position.x, position.y);
  def.angle = PhysicsWorld::AngleOf(rotation);
  def.linearVelocity = ToB2(_velocity);
  def.angularVelocity = _angularVelocityDegrees * Mathf::Deg2Rad;
  def.fixedRotation = HasConstraint(_constraints, RigidbodyConstraints2D::FreezeRotation);
  def.enabled = InWorld();
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  _body = world.world().CreateBody(&def);
  _syncedPosition = position;
  _syncedRotation = rotation;
  _poseStamp = t.PoseStamp();
  _writtenX = position.x;
  _writtenY = position.y;
  _writtenAngle = def.angle;
  ApplyBodySettings();
  ApplyMass();
}

void Rigidbody2D::TearDown() {
  PhysicsWorld* world = PhysicsWorld::Find(_world);
  if (!world || !_body) {
    _body = nullptr;
    _colliders.clear();
    _childColliders = 0;
    return;
  }
  world->RemoveBody(*this);
  // A copy, so both loops walk the same list whatever Detach and Attach do to _colliders.
  const std::vector<Collider2D*> colliders = _colliders;
  {
    PhysicsWorld::Defer defer(*world);
    for (Collider2D* collider : colliders) collider->Detach();
    // Saved while the body still exists, so that velocity() goes on answering and a body made
    // later starts with this motion.
    _velocity = velocity();
    _angularVelocityDegrees = angularVelocity();
    world->world().DestroyBody(_body);
    _body = nullptr;
    _world = 0;
    // Colliders that stay find the next body up, or become static.
    for (Collider2D* collider : colliders)
      if (collider->InWorld()) collider->Attach();
  }
  world->Flush();
}

// Moves colliders on this object and below it over to this body, leaving those that are already
// here, out of the world or nearer to another Rigidbody2D. Callbacks wait until the Defer has
// ended, because they could change the objects being walked.
void Rigidbody2D::ClaimColliders() {
  PhysicsWorld& world = PhysicsWorld::Get();
  {
    PhysicsWorld::Defer defer(world);
    for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>()) {
      if (collider->_attached == this || !collider->InWorld()) continue;
      if (collider->gameObject().GetComponentInParent<Rigidbody2D>() != this) continue;
      collider->Detach();
      collider->Attach();
    }
  }
  world.Flush();
}

// Teleports the body and records both poses and the stamp together; if one were left out, the next
// step could take this placement for a new move.
void Rigidbody2D::PlaceBodyAtTransform() {
  const Transform& t = transform();
  const Vector3 position = t.position();
  const Quaternion rotation = t.rotation();
  const float angle = PhysicsWorld::AngleOf(rotation);
  _body->SetTransform(b2Vec2(position.x, position.y), angle);
  _syncedPosition = position;
  _syncedRotation = rotation;
  _poseStamp = t.PoseStamp();
  _writtenX = position.x;
  _writtenY = position.y;
  _writtenAngle = angle;
}

void Rigidbody2D::ApplyBodySettings() {
  if (!_body) return;
  const bool kinematic = _bodyType == RigidbodyType2D::Kinematic;
  // Kinematic bodies are dynamic to Box2D, so gravity and damping must be zeroed here. The stored
  // values stay, and apply again when the type returns to Dynamic.
  _body->SetGravityScale(kinematic ? 0.0f : _gravityScale);
  _body->SetLinearDamping(kinematic ? 0.0f : _drag);
  _body->SetAngularDamping(kinematic ? 0.0f : _angularDrag);
  // Box2D recomputes the mass when this flag changes, so callers that may change it run ApplyMass
  // afterwards.
  _body->SetFixedRotation(HasConstraint(_constraints, RigidbodyConstraints2D::FreezeRotation));
}

void Rigidbody2D::ApplyMass() {
  if (!_body || _bodyType == RigidbodyType2D::Static) return;
  _body->ResetMassData();
  _autoMass = _body->GetMass();
  if (_bodyType == RigidbodyType2D::Dynamic && _useAutoMass) return;
  b2MassData data;
  _body->GetMassData(&data);
  const float mass = _bodyType == RigidbodyType2D::Kinematic ? kPinnedMass : _mass;
  // Inertia is scaled along with mass: fixtures giving mass 2 and inertia 3, with a set mass of
  // 10, yield scale 5 and inertia 15. A zero mass cannot be divided by, so the factor is then 1.
  const float scale = data.mass > 0.0f ? mass / data.mass : 1.0f;
  data.mass = mass;
  data.I *= scale;
  _body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == _bodyType) return;
  const RigidbodyType2D old = _bodyType;
  _bodyType = type;
  if (type == RigidbodyType2D::Kinematic || type == RigidbodyType2D::Static) {
    _velocity = Vector2::zero;
    _angularVelocityDegrees = 0.0f;
  }
  PhysicsWorld* world = PhysicsWorld::Find(_world);
  if (!world || !_body) return;
  // Dynamic and Kinematic are one Box2D type, so only a change to or from Static needs SetType;
  // between the other two, the fixtures are refiltered instead.
  if ((old == RigidbodyType2D::Static) != (type == RigidbodyType2D::Static)) {
    // Box2D drops the body's contacts on a type change; those that still hold go on.
    PhysicsWorld::Hold hold(*world);
    _body->SetType(type == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody);
  } else {
    // Whether solid contacts with static bodies are allowed just changed.
    for (Collider2D* collider : _colliders)
      for (b2Fixture* fixture : collider->_fixtures) fixture->Refilter();
    _body->SetTransform(_body->GetPosition(), _body->GetAngle());  // pairs found before the next step
  }
  if (type != RigidbodyType2D::Dynamic) {
    _body->SetLinearVelocity(b2Vec2_zero);
    _body->SetAngularVelocity(0.0f);
  }
  ApplyBodySettings();
  ApplyMass();
  if (type != RigidbodyType2D::Static) _body->SetAwake(true);
}

void Rigidbody2D::SetSimulated(bool value) {
  if (_simulated == value) return;
  _simulated = value;
  PhysicsWorld* world = PhysicsWorld::Find(_world);
  if (!world || !_body) return;
  if (value) {
    // While the component is disabled or inactive only the flag changes; OnEnable places and
    // enables the body later.
    if (!InWorld()) return;
    PlaceBodyAtTransform();
    _body->SetEnabled(true);
  } else {
    _body->SetEnabled(false);
    world->Flush();
  }
}

Vector2 Rigidbody2D::velocity() const {
  if (!_body) return _velocity;
  const b2Vec2 v = _body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 value) {
  if (_bodyType == RigidbodyType2D::Static) return;
  _velocity = value;
  if (_body) _body->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
  return _body ? _body->GetAngularVelocity() * Mathf::Rad2Deg : _angularVelocityDegrees;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (_bodyType == RigidbodyType2D::Static) return;
  // Box2D still turns a fixed-rotation body by its angular velocity.
  if (HasConstraint(_constraints, RigidbodyConstraints2D::FreezeRotation)) degreesPerSecond = 0.0f;
  _angularVelocityDegrees = degreesPerSecond;
  if (_body) _body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

float Rigidbody2D::mass() const { return _useAutoMass ? _autoMass : _mass; }

void Rigidbody2D::SetMass(float value) {
  // Zero, negative and NaN values fail the test and become 1e-4, which keeps the divisor in
  // impulse / mass positive.
  _mass = value > 0.0f ? value : 1e-4f;
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool value) {
  _useAutoMass = value;
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float value) {
  _gravityScale = value;
  ApplyBodySettings();
}

void Rigidbody2D::SetDrag(float value) {
  _drag = value;
  ApplyBodySettings();
}

void Rigidbody2D::SetAngularDrag(float value) {
  _angularDrag = value;
  ApplyBodySettings();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
  if (value == _constraints) return;
  _constraints = value;
  if (!_body) return;
  ApplyBodySettings();
  ApplyMass();
  if (HasConstraint(value, RigidbodyConstraints2D::FreezeRotation)) _body->SetAngularVelocity(0.0f);
  b2Vec2 v = _body->GetLinearVelocity();
  if (HasConstraint(value, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
  if (HasConstraint(value, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
  _body->SetLinearVelocity(v);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // Kinematic bodies are refused here because Box2D, which sees them as dynamic, would accept the
  // force.
  if (!_body || _bodyType != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse)
    _body->ApplyLinearImpulseToCenter(ToB2(force), true);
  else
    _body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!_body || _bodyType != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse)
    _body->ApplyAngularImpulse(torque, true);
  else
    _body->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vector2 position) {
  if (_bodyType == RigidbodyType2D::Static) return;
  _movePosition = position;
  _hasMovePosition = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (_bodyType == RigidbodyType2D::Static) return;
  _moveRotation = degrees * Mathf::Deg2Rad;
  _hasMoveRotation = true;
}

Vector2 Rigidbody2D::position() const {
  if (!_body) {
    const Vector3 p = transform().position();
    return {p.x, p.y};
  }
  const b2Vec2 p = _body->GetPosition();
  return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 value) {
  Transform& t = transform();
  // The transform is written first, because PlaceBodyAtTransform reads the pose back from it.
  t.SetPosition(Vector3(value.x, value.y, t.position().z));
  if (_body) PlaceBodyAtTransform();
}

float Rigidbody2D::rotation() const {
  return (_body ? _body->GetAngle() : PhysicsWorld::AngleOf(transform().rotation())) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
  transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
  if (!_body) return;
  PlaceBodyAtTransform();
  // A quaternion cannot hold full turns: 450 degrees comes back as 90. Setting the angle again
  // keeps 450 for rotation(), and _writtenAngle must match it.
  _body->SetTransform(_body->GetPosition(), degrees * Mathf::Deg2Rad);
  _writtenAngle = _body->GetAngle();
}

bool Rigidbody2D::IsAwake() const { return _body && _body->IsAwake(); }

void Rigidbody2D::Sleep() {
  // Box2D zeroes velocities and pending forces on sleep, so WakeUp does not resume the old motion.
  if (_body) _body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (_body) _body->SetAwake(true);
}

}  // namespace engine
