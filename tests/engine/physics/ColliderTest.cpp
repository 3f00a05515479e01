/*
 * Checks which rigidbody a collider and a wheel report after their surroundings change, by
 * comparing their answers with a plain search up the parents. Each case builds a new rig, takes
 * one step and asks once, so there is an earlier answer that could go stale. It compares again
 * straight after the change and once more a step later. Several changes also ask halfway through,
 * so that the intermediate answer is the one to be replaced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;
using physics_test::Scene;

namespace {

// What attachedRigidbody means: the nearest rigidbody on the collider's object or an ancestor that
// is enabled on an active object.
Rigidbody* AttachedByWalk(const Component& collider) {
  // Goes from the collider's own object towards the root, so the nearest body wins. A body that is
  // disabled, destroyed or on an inactive object is passed over and the search goes on above it.
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->enabled() && !rb->IsDestroyed()) {
        bool active = true;
        // activeSelf covers one object only, so everything above the body has to be checked too.
        for (const Transform* up = t; up != nullptr; up = up->parent())
          active = active && up->gameObject().activeSelf();
        if (active) return rb;
      }
  return nullptr;
}

// Members are initialised in the order written: the scene must stay first, and the truck must come
// before the crate, which takes its transform as parent. The trailer starts without a body.
struct Rig {
  Scene scene;
  GameObject& truck = scene.Object("Truck", {0, 5, 0});
  GameObject& trailer = scene.Object("Trailer", {0, 5, 10});
  GameObject& crate = scene.Object("Crate", {0, 1, 0}, "Untagged", &truck.transform());
  BoxCollider& box = scene.Box(crate, {1, 1, 1});
  WheelCollider& wheel = crate.AddComponent<WheelCollider>();
  Rigidbody& truckBody = truck.AddComponent<Rigidbody>();
};

}  // namespace

// A collider (and a wheel) keeps the rigidbody it found from one question to the next; every change that can
// give another answer must be seen at the next question, during a step as well as between them.
TEST(ColliderAttachedRigidbody, AnswersAsTheWalkUpTheParentsAfterEveryChange) {
  struct Case {
    const char* name;
    std::function<void(Rig&)> change;
  };
  const std::vector<Case> cases = {
      {"as built", [](Rig&) {}},
      {"the body disabled", [](Rig& r) { r.truckBody.SetEnabled(false); }},
      {"disabled and enabled again",
       [](Rig& r) {
         // With the only body above the crate disabled, the two questions that follow should find
         // none; that empty answer must not survive the enabling.
         r.truckBody.SetEnabled(false);
         (void)r.box.attachedRigidbody();
         (void)r.wheel.attachedRigidbody();
         r.truckBody.SetEnabled(true);
       }},
      {"a nearer body on the collider's own object", [](Rig& r) { r.crate.AddComponent<Rigidbody>(); }},
      {"moved under another body",
       [](Rig& r) {
         r.trailer.AddComponent<Rigidbody>();
         (void)r.box.attachedRigidbody();
         (void)r.wheel.attachedRigidbody();
         r.crate.transform().SetParent(&r.trailer.transform());
       }},
      {"moved to the root", [](Rig& r) { r.crate.transform().SetParent(nullptr); }},
      {"the body destroyed at the end of the frame",
       [](Rig& r) {
         r.scene.world().Destroy(r.truckBody);
         (void)r.box.attachedRigidbody();
         (void)r.wheel.attachedRigidbody();
         r.scene.Steps(1);
       }},
      {"the body's object made inactive and active again",
       [](Rig& r) {
         r.truck.SetActive(false);
         (void)r.box.attachedRigidbody();
         (void)r.wheel.attachedRigidbody();
         r.truck.SetActive(true);
       }},
      {"moved under an inactive holder and back",
       [](Rig& r) {
         r.trailer.AddComponent<Rigidbody>();
         r.trailer.SetActive(false);
         r.crate.transform().SetParent(&r.trailer.transform());
         // Nothing asks while the crate is under the trailer, so only the end state is compared:
         // the truck's body again.
         r.crate.transform().SetParent(&r.truck.transform());
       }},
      {"a body added by a step's callback",
       [](Rig& r) {
         r.truckBody.SetEnabled(false);
         (void)r.box.attachedRigidbody();
         (void)r.wheel.attachedRigidbody();
         // The answer is null until this hook, inside the step, puts the crate under a trailer
         // with a body. The GetComponent test keeps later steps from adding a second one.
         r.scene.physics().AddStepHook({.afterStep = [&r](float) {
           if (r.trailer.GetComponent<Rigidbody>() == nullptr) {
             r.crate.transform().SetParent(&r.trailer.transform());
             r.trailer.AddComponent<Rigidbody>();
           }
         }});
         r.scene.Steps(1);
       }},
  };
  for (const Case& c : cases) {
    Rig r;
    r.scene.Steps(1);
    ASSERT_EQ(r.box.attachedRigidbody(), &r.truckBody) << c.name;
    ASSERT_EQ(r.wheel.attachedRigidbody(), &r.truckBody) << c.name;
    c.change(r);
    EXPECT_EQ(r.box.attachedRigidbody(), AttachedByWalk(r.box)) << c.name;
    EXPECT_EQ(r.wheel.attachedRigidbody(), AttachedByWalk(r.wheel)) << c.name << ", the wheel";
    r.scene.Steps(1);
    EXPECT_EQ(r.box.attachedRigidbody(), AttachedByWalk(r.box)) << c.name << ", a step later";
    EXPECT_EQ(r.wheel.attachedRigidbody(), AttachedByWalk(r.wheel)) << c.name << ", the wheel a step later";
  }
}
