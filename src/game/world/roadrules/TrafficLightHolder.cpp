/*
 * Switches the trigger boxes of a junction's zones off at once and on again after a delay. The two
 * operations belong together: SignalOFF disables the boxes, and SignalsOFF_fun only schedules
 * their return, so calling the second alone turns nothing off.
 */
#include "game/world/roadrules/TrafficLightHolder.h"

#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routines/Routine.h"

namespace game {

void TrafficLightHolder::SignalOFF() { SwitchZones(false); }

void TrafficLightHolder::SignalsOFF_fun() {
  if (!isCheck) {
    isCheck = true;
    // The cycle's notification at red or green two seconds on tells nobody anything.
    if ((red && red->activeSelf()) || (green && green->activeSelf())) Invoke([] {}, kCheckSeconds);
  }
  Invoke([this] { isCheck = false; }, kCheckSeconds);
  StartCoroutine(SignalsON_fun());
}

// Suspends for 7 s without blocking the frame, then enables every zone's box, whatever switched it
// off.
engine::Routine TrafficLightHolder::SignalsON_fun() {
  co_await engine::WaitForSeconds(kOnAgainSeconds);
  SwitchZones(true);
}

// Touches only the box, not the zone's object, so TrafficLightStatus on it can go on counting its
// red down.
void TrafficLightHolder::SwitchZones(bool on) {
  for (const auto& zone : signals)
    if (zone)
      if (auto* box = zone->GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
}

void TrafficLightHolder::Register(engine::Registry& registry) {
  using C = TrafficLightHolder;
  registry.Add<C>("TrafficLightHolder")
      .Field("red", &C::red)
      .Field("yellow", &C::yellow)
      .Field("green", &C::green)
      .Field("signals", &C::signals)
      .Field("signalTimeCheck", &C::signalTimeCheck)
      .Field("timeRemaining", &C::timeRemaining)
      .Field("timeText", &C::timeText)
      .Field("doNotCheck", &C::doNotCheck)
      .Op("SignalOFF", &C::SignalOFF)
      .Op("SignalsOFF_fun", &C::SignalsOFF_fun);
}

}  // namespace game
