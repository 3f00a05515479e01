/*
 * Turns contact with a tagged object into a flag that TakeHit hands out once, and blinks the lamps
 * from hazards and turnSignal: Update works out the phase, Light does the switching.
 */
#include "packages/traffic/TrafficVehicle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace traffic {

bool TrafficVehicle::TakeHit() {
  const bool hit = hit_;
  hit_ = false;
  return hit;
}

void TrafficVehicle::OnEnable() {
  clock_ = 0.0f;
  hit_ = false;
  Light(false, false);
}

void TrafficVehicle::Light(bool left, bool right) {
  // Renderers are touched only when a side changes, so litLeft_ and litRight_ must keep matching
  // the lamps.
  if (left != litLeft_)
    for (auto& lamp : leftLamps)
      if (lamp) lamp->SetEnabled(left);
  if (right != litRight_)
    for (auto& lamp : rightLamps)
      if (lamp) lamp->SetEnabled(right);
  litLeft_ = left;
  litRight_ = right;
  lit_ = left || right;
}

void TrafficVehicle::Update() {
  const bool blinking = hazards || turnSignal != 0;
  if (!blinking) {
    // Back to zero, so that the next blinking begins with the lit half.
    clock_ = 0.0f;
    if (litLeft_ || litRight_) Light(false, false);
    return;
  }
  clock_ += time().deltaTime();
  // Lit for the first half of a period: with 0.8 s, a clock at 1.0 leaves 0.2 and is on, at 1.3
  // leaves 0.5 and is off.
  const bool on = std::fmod(clock_, blinkPeriod) < blinkPeriod * 0.5f;
  Light(on && (hazards || turnSignal < 0), on && (hazards || turnSignal > 0));
}

void TrafficVehicle::OnCollisionEnter(const engine::Collision& collision) {
  const engine::GameObject* other = collision.gameObject;
  const engine::GameObject* body = collision.rigidbody ? &collision.rigidbody->gameObject() : nullptr;
  if ((other && other->CompareTag(hitBy)) || (body && body->CompareTag(hitBy))) hit_ = true;
}

void TrafficVehicle::Register(engine::Registry& registry) {
  registry.Add<TrafficVehicle>("TrafficVehicle")
      .Field("hitBy", &TrafficVehicle::hitBy)
      .Field("hazards", &TrafficVehicle::hazards)
      .Field("turnSignal", &TrafficVehicle::turnSignal)
      .Field("blinkPeriod", &TrafficVehicle::blinkPeriod);
}

}  // namespace traffic
