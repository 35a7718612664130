/*
 * Gives physics tests a gravity-free runtime, short helpers for building objects, and a recorder
 * of contact callbacks. Record attaches a ContactRecorder that appends to the fixture's shared
 * list, and Of filters that list by receiver, so a test reads as layout, Steps, then a comparison
 * of lines. The list keeps the order of delivery and grows until a test clears it.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/RuntimeFixture.h"

#include <string>
#include <vector>

namespace test {

/// Writes every contact callback its object receives into a shared list, as
/// "receiver: Kind other".
class ContactRecorder : public engine::Behaviour {
 public:
  // Null until Record sets it, and a recorder without a list still keeps its collisions but writes
  // no lines.
  std::vector<std::string>* log = nullptr;
  // Copies of the enter events, kept so a test can look at contact details after the callback has
  // returned; exits are not stored.
  std::vector<engine::Collision2D> collisions;

  void OnTriggerEnter2D(engine::Collider2D* other) override { Write("TriggerEnter", other->gameObject().name()); }
  void OnTriggerExit2D(engine::Collider2D* other) override { Write("TriggerExit", other->gameObject().name()); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    collisions.push_back(c);
    Write("CollisionEnter", c.gameObject->name());
  }
  void OnCollisionExit2D(const engine::Collision2D& c) override { Write("CollisionExit", c.gameObject->name()); }

 private:
  // A fish entering the zone gives the line "zone: TriggerEnter fish".
  void Write(const char* kind, const std::string& other) {
    if (log) log->push_back(gameObject().name() + ": " + kind + " " + other);
  }
};

/// A runtime with zero gravity, one fixed step per StepFrames frame and helpers to
/// lay out bodies.
class PhysicsTest : public RuntimeTest {
 protected:
  static constexpr double kStep = 0.02;

  // Runs anew for each test, so a test that wants gravity sets it in its own body.
  PhysicsTest() { engine::Physics2D::SetGravity(engine::Vector2::zero); }

  void Steps(int count) { StepFrames(count, kStep); }

  // The position is in world space even with a parent, because it is set through SetPosition after
  // the object has been parented.
  engine::GameObject& Object(const std::string& name, engine::Vector2 position, engine::Transform* parent = nullptr) {
    engine::GameObject& o = engine::CreateGameObject(name, parent);
    o.transform().SetPosition(engine::Vector3(position.x, position.y, 0.0f));
    return o;
  }
  engine::Rigidbody2D& Body(engine::GameObject& o, engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
    auto& body = o.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(type);
    return body;
  }
  engine::CircleCollider2D& Circle(engine::GameObject& o, float radius, bool trigger = false) {
    auto& c = o.AddComponent<engine::CircleCollider2D>();
    c.SetRadius(radius);
    c.SetIsTrigger(trigger);
    return c;
  }
  engine::BoxCollider2D& Box(engine::GameObject& o, engine::Vector2 size, bool trigger = false) {
    auto& c = o.AddComponent<engine::BoxCollider2D>();
    c.SetSize(size);
    c.SetIsTrigger(trigger);
    return c;
  }
  ContactRecorder& Record(engine::GameObject& o) {
    auto& r = o.AddComponent<ContactRecorder>();
    r.log = &contacts;
    return r;
  }
  /// The entries of `contacts` written by `receiver`.
  std::vector<std::string> Of(const std::string& receiver) const {
    // The search at position 0 accepts a line only if it starts with the receiver and ": ", so
    // "fish" does not match "fishy: ...". For "zone" the first 4 + 2 characters are cut, leaving
    // "TriggerEnter fish".
    std::vector<std::string> result;
    for (const auto& line : contacts)
      if (line.rfind(receiver + ": ", 0) == 0) result.push_back(line.substr(receiver.size() + 2));
    return result;
  }

  std::vector<std::string> contacts;
};

}  // namespace test
