/*
 * Applies torque on each Update while addForce is set, until a coroutine begun in Start zeroes it.
 */
#include "game/world/activities/StoneForce.h"

#include "engine/core/Registry.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void StoneForce::Start() { StartCoroutine(StopSpinning()); }

engine::Routine StoneForce::StopSpinning() {
  co_await engine::WaitForSeconds(5.0f);
  // addForce stays as it was, so Update may keep calling AddTorque, now with a zero vector.
  force = 0.0f;
}

void StoneForce::Update() {
  if (!addForce) return;
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
    body->AddTorque(glm::vec3(-1.0f, 0.0f, 0.0f) * force);
}

void StoneForce::Register(engine::Registry& registry) {
  registry.Add<StoneForce>("StoneForce").Field("addForce", &StoneForce::addForce).Field("force", &StoneForce::force);
}

}  // namespace game
