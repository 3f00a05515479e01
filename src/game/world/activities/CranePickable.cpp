/*
 * Sorts each touch by tag into a pick or a drop, and reparents the object to whatever it touched.
 * The pick also finds the controller above the claw, which is kept so that the later drop can be
 * reported to the same machine.
 */
#include "game/world/activities/CranePickable.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/activities/CS_Controller.h"

namespace game {

void CranePickable::OnTriggerEnter(engine::Collider& other) { Touched(other); }

void CranePickable::Touched(engine::Collider& other) {
  const engine::GameObject& by = other.gameObject();
  // An empty tag turns its test off. After the first pick a claw touch falls through to the
  // destination test.
  if (!tagOfClaw.empty() && by.CompareTag(tagOfClaw) && !oneTimePickup) {
    PickedUp(other);
  } else if (!tagOfDestination.empty() && by.CompareTag(tagOfDestination)) {
    Dropped(other);
  }
}

void CranePickable::PickedUp(engine::Collider& col) {
  controller = col.gameObject().GetComponentInParent<CS_Controller>();
  oneTimePickup = true;
  onPickup.Invoke(engine());
  transform().SetParent(&col.transform(), true);
  if (controller) controller->ObjectPicked(*this);
  // Hung below the claw and turned across it, so the rock clears the hook's own shape.
  transform().SetPosition(transform().position() + glm::vec3(1.0f, -3.0f, 0.0f));
  // Multiplied from the left, so the quarter turn is about the world's up axis, whatever the
  // rock's own tilt.
  transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) * transform().rotation());
}

void CranePickable::Dropped(engine::Collider& col) {
  onDrop.Invoke(engine());
  transform().SetParent(&col.transform(), true);
  if (controller) controller->ObjectDropped(*this);
  engine::GameObject& destination = col.gameObject();
  // Added only when absent, so a second rock on the same place reuses the body.
  if (destination.GetComponent<engine::Rigidbody>() == nullptr) destination.AddComponent<engine::Rigidbody>();
  if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->isTrigger = false;
}

void CranePickable::Register(engine::Registry& registry) {
  auto type = registry.Add<CranePickable>("CranePickable");
  Fields(type);
}

}  // namespace game
