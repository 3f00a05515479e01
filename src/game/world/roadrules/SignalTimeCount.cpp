/*
 * Hands the zones their first red countdown, then switches the light cycles' objects off and back
 * on half a second later, which runs SignalLightCycle::OnEnable and returns each clock to its
 * offset.
 */
#include "game/world/roadrules/SignalTimeCount.h"

#include "engine/core/Registry.h"
#include "game/world/roadrules/TrafficLightStatus.h"

namespace game {

engine::Ref<SignalTimeCount> SignalTimeCount::Instance;

void SignalTimeCount::OnEnable() {
  Instance = this;
  // Stops at the shorter list: with three zones and two counts, the third zone keeps the time it
  // had.
  for (size_t i = 0; i < signalTimeCheck.size() && i < count.size(); ++i)
    if (signalTimeCheck[i])
      if (auto* zone = signalTimeCheck[i]->GetComponent<TrafficLightStatus>()) zone->time = count[i];
  for (const auto& signal : signals)
    if (signal) signal->SetActive(false);
  // Showing them again in a later frame starts their cycles afresh.
  Invoke(
      [this] {
        for (const auto& signal : signals)
          if (signal) signal->SetActive(true);
      },
      kRestartSeconds);
}

void SignalTimeCount::Register(engine::Registry& registry) {
  using C = SignalTimeCount;
  registry.Add<C>("SignalTimeCount")
      .Field("signalTimeCheck", &C::signalTimeCheck)
      .Field("signals", &C::signals)
      .Field("count", &C::count);
}

}  // namespace game
