/*
 * Mirrors a junction's lamps on the driving screen while the player is in the zone, and judges the
 * exit by the lamp lit at that moment. The lamps' active states are the shared data:
 * SignalLightCycle switches them, this class reads them, and ForceGreen overrides them. Setting
 * oneTime makes the cycle leave the group's lamps alone, and the exit clears it to hand them back.
 * The time field is restarted by the cycle at each new red and counted down here.
 */
#include "game/world/roadrules/TrafficLightStatus.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/roadrules/RoadRulesLevel.h"

namespace game {

namespace {

bool Lit(const engine::Ref<engine::GameObject>& lamp) { return lamp && lamp->activeSelf(); }

void Light(const engine::Ref<engine::GameObject>& lamp, bool on) {
  if (lamp) lamp->SetActive(on);
}

// Lights one lamp of the display and puts out the other two, so a change of colour leaves no old
// lamp showing.
void Display(RoadRulesLevel* level, RoadRulesScreen lit) {
  if (level == nullptr) return;
  for (RoadRulesScreen lamp : {RoadRulesScreen::SignalRed, RoadRulesScreen::SignalYellow, RoadRulesScreen::SignalGreen})
    level->ShowRoadRulesScreen(lamp, lamp == lit);
}

}  // namespace

// Halves round away from zero: 7.4 gives "07" and -2.5 gives "-03". The sign is taken from the
// rounded value, so -0.4 gives "00", and it is written apart so that it does not use up one of the
// two digits.
std::string TrafficLightStatus::CountdownText(float seconds) {
  const long whole = std::lround(seconds);
  char text[24];
  std::snprintf(text, sizeof text, "%s%02ld", whole < 0 ? "-" : "", std::labs(whole));
  return text;
}

void TrafficLightStatus::Start() { Glare(false); }

void TrafficLightStatus::Update() {
  if (Lit(Red)) time -= engine::Component::time().deltaTime();
}

void TrafficLightStatus::OnTriggerStay(engine::Collider& other) {
  RoadRulesLevel* level = LevelLink::Find<RoadRulesLevel>(world());
  if (other.gameObject().CompareTag("Player")) {
    if (level != nullptr) level->ShowRoadRulesScreen(RoadRulesScreen::Singal, true);
    if (Lit(Red)) {
      Display(level, RoadRulesScreen::SignalRed);
      if (level != nullptr) level->SetSignalTime(CountdownText(time));
    } else if (Lit(Yellow)) {
      Display(level, RoadRulesScreen::SignalYellow);
    } else if (Lit(Green)) {
      Display(level, RoadRulesScreen::SignalGreen);
      oneTime = true;
    }
    // Also runs at the steps after green was seen, so a lamp that changed in between is put back
    // to green before the bus can leave at red.
    if (oneTime) {
      ForceGreen();
      Display(level, RoadRulesScreen::SignalGreen);
    }
    Glare(true);
  }
  // Outside the player test, so any collider that raises this event turns the lamps green, traffic
  // included.
  if (alwaysGreen) {
    Display(level, RoadRulesScreen::SignalGreen);
    ForceGreen();
  }
}

void TrafficLightStatus::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  RoadRulesLevel* level = LevelLink::Find<RoadRulesLevel>(world());
  if (level != nullptr) level->ShowRoadRulesScreen(RoadRulesScreen::Singal, false);
  // A zone switched off by its junction lets the bus go unjudged: the bus did not drive out.
  if (Lit(Red) && !doNotCheck && zoneOn()) {
    if (level != nullptr) level->GiveInstruction("YOU HAVE BROKEN THE SIGNEL!!!", true);
    if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::CurrencyItemPurchase);
  }
  Glare(false);
  // Cleared last on every player exit; from its next update the cycle may light the colour its
  // clock has reached.
  oneTime = false;
}

// The glare is the lamp's first child, and a lamp without children is skipped because GetChild(0)
// needs one.
void TrafficLightStatus::Glare(bool on) {
  for (const auto* lamp : {&Red, &Yellow, &Green})
    if (*lamp && (*lamp)->transform().childCount() > 0) (*lamp)->transform().GetChild(0).gameObject().SetActive(on);
}

void TrafficLightStatus::ForceGreen() {
  Light(Green, true);
  Light(Yellow, false);
  Light(Red, false);
}

// A zone with no collider of its own counts as switched on, so its exits are still judged.
bool TrafficLightStatus::zoneOn() const {
  const auto* box = gameObject().GetComponent<engine::Collider>();
  return box == nullptr || box->enabled();
}

void TrafficLightStatus::Register(engine::Registry& registry) {
  using C = TrafficLightStatus;
  registry.Add<C>("TrafficLightStatus")
      .Field("Red", &C::Red)
      .Field("Yellow", &C::Yellow)
      .Field("Green", &C::Green)
      .Field("otherLights", &C::otherLights)
      .Field("times", &C::times)
      .Field("oneTime", &C::oneTime)
      .Field("time", &C::time)
      .Field("doNotCheck", &C::doNotCheck)
      .Field("alwaysGreen", &C::alwaysGreen);
}

}  // namespace game
