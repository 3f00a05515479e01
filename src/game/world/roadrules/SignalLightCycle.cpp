/*
 * Drives a junction's lamps from one clock. Each frame the clock moves on, LampAt turns it into a
 * colour for each of the two groups, and Apply carries that colour to the group's lamps, zone
 * countdowns and stop lines. Control also comes back from the zones: while one of them has oneTime
 * set, its group's lamps are left as they are, though the clock runs on.
 */
#include "game/world/roadrules/SignalLightCycle.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/world/roadrules/TrafficLightStatus.h"
#include "packages/traffic/TrafficStopLine.h"

namespace game {

namespace {

void Light(const SignalLightCycle::Objects& lamps, bool on) {
  for (const auto& lamp : lamps)
    if (lamp && lamp->activeSelf() != on) lamp->SetActive(on);
}

bool Held(const std::vector<engine::Ref<TrafficLightStatus>>& zones) {
  for (const auto& zone : zones)
    if (zone && zone->oneTime) return true;
  return false;
}

bool AnyLit(const SignalLightCycle::Objects& lamps) {
  for (const auto& lamp : lamps)
    if (lamp && lamp->activeSelf()) return true;
  return false;
}

}  // namespace

// With the default lengths the period is 33 s. At t = 20 group A is past 12 + 3 and shows red,
// while group B reads 20 + 16.5 - 33 = 3.5 and shows green.
SignalLightCycle::Lamp SignalLightCycle::LampAt(float t, bool groupA) const {
  const float length = period();
  if (length <= 0.0f) return Lamp::Green;
  // fmod keeps the sign of its input, so a negative offset needs the shift below: -5 becomes 28 in
  // a 33 s cycle.
  float at = std::fmod(t, length);
  if (at < 0.0f) at += length;
  // Group B runs half a cycle behind group A.
  if (!groupA) at = std::fmod(at + length * 0.5f, length);
  if (at < green) return Lamp::Green;
  if (at < green + yellow) return Lamp::Yellow;
  return Lamp::Red;
}

void SignalLightCycle::OnEnable() {
  clock = offset;
  started_ = false;
}

void SignalLightCycle::Update() {
  // The first update after switching on does not advance, so the cycle begins exactly at the
  // offset.
  if (started_) clock += time().deltaTime();
  Apply(true);
  Apply(false);
  started_ = true;
}

void SignalLightCycle::Apply(bool groupA) {
  const Lamp now = LampAt(clock, groupA);
  Lamp& shown = groupA ? shownA_ : shownB_;
  auto& zones = groupA ? zonesA : zonesB;
  // The zones' countdown restarts with each red; the first red's comes from the signal clock.
  if (started_ && now == Lamp::Red && shown != Lamp::Red)
    for (const auto& zone : zones)
      if (zone) zone->time = redSeconds();
  // Stored even while a zone holds the lamps, so the change to red is noticed once and the
  // countdown is not reset every frame.
  shown = now;
  const Objects& red = groupA ? redA : redB;
  const Objects& yellowLamps = groupA ? yellowA : yellowB;
  const Objects& greenLamps = groupA ? greenA : greenB;
  if (!Held(zones)) {
    Light(red, now == Lamp::Red);
    Light(yellowLamps, now == Lamp::Yellow);
    Light(greenLamps, now == Lamp::Green);
  }
  // Reads the lamps actually lit, not the computed colour, so a held group's lines agree with what
  // its heads show. Yellow alone leaves the lines open.
  const bool closed = AnyLit(red);
  for (const auto& line : groupA ? stopLinesA : stopLinesB) {
    if (!line || line->closed == closed) continue;
    if (closed)
      line->Close();
    else
      line->Open();
  }
}

void SignalLightCycle::Register(engine::Registry& registry) {
  using C = SignalLightCycle;
  registry.Add<C>("SignalLightCycle")
      .Field("redA", &C::redA)
      .Field("yellowA", &C::yellowA)
      .Field("greenA", &C::greenA)
      .Field("redB", &C::redB)
      .Field("yellowB", &C::yellowB)
      .Field("greenB", &C::greenB)
      .Field("zonesA", &C::zonesA)
      .Field("zonesB", &C::zonesB)
      .Field("stopLinesA", &C::stopLinesA)
      .Field("stopLinesB", &C::stopLinesB)
      .Field("green", &C::green)
      .Field("yellow", &C::yellow)
      .Field("allRed", &C::allRed)
      .Field("offset", &C::offset)
      .Field("clock", &C::clock);
}

}  // namespace game
