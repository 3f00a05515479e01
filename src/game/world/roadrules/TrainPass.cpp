/*
 * Receives the two calls of the train's animation and applies each to the barriers and traffic
 * stop lines together, so cars wait exactly while the barriers are told to be down. The end also
 * passes on to the crossing, which frees the bus.
 */
#include "game/world/roadrules/TrainPass.h"

#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"
#include "game/world/roadrules/TrainActivator.h"
#include "packages/traffic/TrafficStopLine.h"

namespace game {

void TrainPass::LowerBarriers() {
  passing = true;
  for (const auto& barrier : barriers)
    if (barrier) barrier->SetBool("Down", true);
  for (const auto& line : stopLines)
    if (line) line->Close();
}

void TrainPass::PassEnded() {
  passing = false;
  for (const auto& barrier : barriers)
    if (barrier) barrier->SetBool("Down", false);
  for (const auto& line : stopLines)
    if (line) line->Open();
  // With no crossing set, the traffic lines still open, but nothing here releases a held bus.
  if (crossing) crossing->OpenStick();
  // The pass plays once: the train waits out of sight.
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void TrainPass::Register(engine::Registry& registry) {
  using C = TrainPass;
  registry.Add<C>("TrainPass")
      .Field("crossing", &C::crossing)
      .Field("barriers", &C::barriers)
      .Field("stopLines", &C::stopLines)
      .Field("passing", &C::passing)
      .Op("LowerBarriers", &C::LowerBarriers)
      .Op("PassEnded", &C::PassEnded);
}

}  // namespace game
