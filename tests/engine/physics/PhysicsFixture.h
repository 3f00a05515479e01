#pragma once
// Small physics scenes for the physics tests: boxes, balls, zones and a probe component that
// counts the callbacks it receives. Every frame is one fixed step (0.02 s).

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestEngine.h"

namespace physics_test {

inline constexpr float kStep = 0.02f;

// Records the physics callbacks of its object, with the other side's tag.
struct Probe : engine::Component {
  int enters = 0, stays = 0, exits = 0, collisions = 0;
  std::vector<std::string> enterTags, exitTags, collisionTags;
  std::vector<engine::Collision> hits;  // pointers inside are only good during the test's frame

  void OnTriggerEnter(engine::Collider& other) override {
    ++enters;
    enterTags.push_back(other.gameObject().tag());
  }
  void OnTriggerStay(engine::Collider&) override { ++stays; }
  void OnTriggerExit(engine::Collider& other) override {
    ++exits;
    exitTags.push_back(other.gameObject().tag());
  }
  void OnCollisionEnter(const engine::Collision& c) override {
    ++collisions;
    collisionTags.push_back(c.gameObject->tag());
    hits.push_back(c);
  }
};

struct Scene {
  testing_support::TestEngine e;
  engine::World& world() { return e->world(); }
  engine::PhysicsWorld& physics() { return e->physics(); }
  // Runs `steps` frames of exactly one physics step each.
  void Steps(int steps) { e->RunFrames(steps, kStep); }

  // At `position`: world coordinates for a root, local ones under a parent.
  engine::GameObject& Object(const std::string& name, const glm::vec3& position, const std::string& tag = "Untagged",
                             engine::Transform* parent = nullptr) {
    engine::GameObject& o = world().CreateObject(name, parent);
    o.SetTag(tag);
    o.transform().SetLocalPosition(position);
    return o;
  }
  engine::BoxCollider& Box(engine::GameObject& o, const glm::vec3& size, bool trigger = false) {
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  // A static ground slab whose top face is at y = 0.
  engine::GameObject& Ground() {
    engine::GameObject& g = Object("Ground", glm::vec3(0, -0.5f, 0), "Ground");
    Box(g, glm::vec3(100, 1, 100));
    return g;
  }
  // A static trigger box, tagged.
  engine::GameObject& Zone(const std::string& tag, const glm::vec3& position, const glm::vec3& size) {
    engine::GameObject& z = Object("Zone" + tag, position, tag);
    Box(z, size, true);
    return z;
  }
  // A ball on a rigidbody.
  engine::Rigidbody& Ball(const std::string& tag, const glm::vec3& position, float radius = 0.5f, bool gravity = true) {
    engine::GameObject& o = Object("Ball" + tag, position, tag);
    o.AddComponent<engine::SphereCollider>().radius = radius;
    auto& rb = o.AddComponent<engine::Rigidbody>();
    rb.useGravity = gravity;
    return rb;
  }
};

}  // namespace physics_test
