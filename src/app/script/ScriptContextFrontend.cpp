// The script's hands on the front end: the back key, the window's focus and the daily reward's
// clock.
#include "app/script/ScriptContext.h"

#include <cmath>

#include "app/script/ScriptCommand.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "packages/daily_reward/DailyRewardsInterface.h"

namespace app {

namespace {

constexpr std::int64_t kClockBase = 1798761600;  // 2027-01-01 00:00 UTC
constexpr std::int32_t kClockOffset = 4 * 3600;  // the Emirates, UTC+4
// Claims on a script's clock go to a record of their own: its made-up days never reach the
// player's, whose clock would then seem to have been turned back.
constexpr const char* kScriptRecord = "DailyRewardScript.json";

}  // namespace

ScriptOutcome ScriptContext::PressBack() {
  engine::Input& input = engine_.input();
  input.SetButton(engine::GameInput::MenuBack, true);
  if (ScriptOutcome frame = Frame(); !frame.ok()) return frame;
  input.SetButton(engine::GameInput::MenuBack, false);
  return Frame();
}

ScriptOutcome ScriptContext::SetFocus(bool focused) {
  engine_.input().SetFocus(focused);
  return Frame();
}

ScriptOutcome ScriptContext::SetDailyClock(std::int64_t day, double hour) {
  auto rewards = engine_.world().FindObjectsOfType<daily_reward::DailyRewardsInterface>(true);
  if (day == kClockSystem) {
    dailyClockSeconds_.reset();
    for (auto* r : rewards) {
      r->SetClock({});
      r->SetRecordFile({});
    }
    return ScriptOutcome::Ok();
  }
  if (day == kClockLater) {
    if (!dailyClockSeconds_)
      return ScriptOutcome::Fail("clock later needs a clock set first (clock DAY or clock next)");
    *dailyClockSeconds_ += static_cast<std::int64_t>(std::llround(hour * 3600.0));
    ApplyDailyClock();
    return ScriptOutcome::Ok();
  }
  if (day == kClockNextDay) {
    // Noon of the day after the last claim kept in the data folder, whatever earlier runs left.
    if (rewards.empty()) return ScriptOutcome::Fail("clock next needs a daily reward in the scene");
    rewards.front()->SetRecordFile(kScriptRecord);
    const auto last = rewards.front()->lastClaimedDay();
    const std::int64_t next = last ? *last + 1 : (kClockBase + kClockOffset) / 86400;
    dailyClockSeconds_ = next * 86400 + 12 * 3600;
    ApplyDailyClock();
    return ScriptOutcome::Ok();
  }
  if (hour < 0.0 || hour >= 24.0) return ScriptOutcome::Fail("the hour must be from 0 to 24");
  dailyClockSeconds_ = kClockBase + day * 86400 + static_cast<std::int64_t>(std::floor(hour * 3600.0));
  ApplyDailyClock();
  return ScriptOutcome::Ok();
}

void ScriptContext::ApplyDailyClock() {
  if (!dailyClockSeconds_) return;
  const daily_reward::LocalTime now{*dailyClockSeconds_ - kClockOffset, kClockOffset};
  for (auto* rewards : engine_.world().FindObjectsOfType<daily_reward::DailyRewardsInterface>(true)) {
    rewards->SetClock([now] { return now; });
    rewards->SetRecordFile(kScriptRecord);
  }
}

}  // namespace app
