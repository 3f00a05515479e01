// CareerAutoplay: the drive to the destination, the arrival bay, the unloading and the pass.

#include <cmath>
#include <cstdio>
#include <string>

#include "app/autoplay/CareerAutoplay.h"
#include "app/autoplay/RouteFollower.h"
#include "game/core/SaveData.h"
#include "game/level/GameHandler.h"
#include "game/world/activities/ArrivalUnloading.h"
#include "game/world/passengers/PassengerAI.h"

namespace app {

namespace {

// Game seconds between two "driving" lines of the timeline.
constexpr double kReportEverySeconds = 30.0;
// Game seconds a drive may take at most (the longest route takes about 5 minutes).
constexpr double kDriveSeconds = 900.0;
// Game seconds the bus may stand at the end of its route without the bay docking it.
constexpr double kEndOfRouteSeconds = 10.0;
// The bay opens the doors 5 s after docking.
constexpr double kAutomaticDoorSeconds = 10.0;
// The unloading: one passenger every second or so, a walk of a few metres each.
constexpr double kUnloadingSeconds = 15.0;
constexpr double kUnloadingSecondsEach = 4.0;
// The level passes 6 s after the unloading is reported done.
constexpr double kPassSeconds = 12.0;

// Rounds to the nearest whole metre, halves away from zero, so 12.5 reads "13 m".
std::string Metres(float metres) { return std::to_string(static_cast<int>(std::lround(metres))) + " m"; }

// Drops the fraction of a second before splitting: 125.9 becomes 125 and reads "2 min 05 s".
std::string MinutesSeconds(double seconds) {
  const int whole = static_cast<int>(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%d min %02d s", whole / 60, whole % 60);
  return text;
}

std::string Where(const glm::vec3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return text;
}

int Coins() { return game::SaveData::Instance ? game::SaveData::Instance->UserCoins : 0; }

}  // namespace

// Checks the route, the bay and the bus before the follower takes the wheel, so a failure up to
// there leaves the bus's drivers as they were. It builds the route's name from from_ and to_,
// which TakeJob fills in, and needs the bus_ that WaitForLevel stores.
bool CareerAutoplay::Drive() {
  const std::string routePath = "DrivingRoutes/" + from_ + "-" + to_;
  const std::string bayPath = ArrivalBayPath();
  const engine::GameObject* route = s_.Require(routePath, "the route the computer drives");
  if (route == nullptr || !s_.RequireComponent(bayPath, "CarrerModeActivity")) return false;
  if (!s_.IsShown(bayPath))
    return s_.Fail("the arrival bay '" + bayPath + "' is not shown: taking the job did not open it");
  std::vector<glm::vec3> points;
  if (std::string error = RouteFollower::ReadRoute(*route, points); !error.empty()) return s_.Fail(error);
  if (!bus_) return s_.Fail("the bus is gone");

  RouteFollower follower(*bus_, std::move(points));
  if (std::string error = follower.Start(); !error.empty()) return s_.Fail(error);
  // A reference into the follower, so the lambdas and the messages below read the current
  // progress. The length is measured on the points left after JoinAt: a bus starting more than 25
  // m from the first waypoint counts from where it joins.
  const RouteProgress& progress = follower.progress();
  s_.Event("driving: " + routePath + ", " + Metres(progress.length()));
  const double start = s_.GameSeconds();
  double nextReport = start + kReportEverySeconds;
  double endReachedAt = -1.0;
  // One poll of the drive, and the place where the follower is updated. The bay's oneTime flag is
  // read first, so a docked bus is reported as arrived before the stuck and end-of-route checks
  // can fail it.
  auto docked = [&] {
    nlohmann::json fired;
    if (!LevelStillOn() || !s_.Read(bayPath, "CarrerModeActivity.oneTime", fired)) return false;
    if (fired == true) return true;
    const double now = s_.GameSeconds();
    follower.Update(now);
    if (now >= nextReport) {
      char speed[32];
      std::snprintf(speed, sizeof speed, "%.0f km/h", follower.speed());
      s_.Event("driving: " + Metres(progress.distance()) + " of " + Metres(progress.length()) + ", " + speed);
      // Steps from the previous mark, not from now, so a late poll does not shift the schedule: a
      // line written 30.4 s into the drive is still followed by one due at 60 s.
      nextReport += kReportEverySeconds;
    }
    if (progress.stuck())
      return s_.Fail("the bus is stuck: no progress along " + routePath + " for " +
                     std::to_string(static_cast<int>(RouteProgress::kStuckSeconds)) + " s of game time, at " +
                     Metres(progress.distance()) + " of " + Metres(progress.length()) + ", " +
                     Where(follower.position()) + ", " + Metres(progress.offRoute()) + " off the route");
    // Keeps the first moment the computer came to rest; -1 means not yet. With the end reached at
    // 200 s, the drive fails from 210 s on unless the bay has docked the bus.
    if (follower.atEnd() && endReachedAt < 0.0) endReachedAt = now;
    if (endReachedAt >= 0.0 && now - endReachedAt >= kEndOfRouteSeconds)
      return s_.Fail("the bus stopped at the end of " + routePath + ", " + Where(follower.position()) +
                     ", and the arrival bay '" + bayPath + "' did not dock it");
    return false;
  };
  const bool arrived = s_.WaitFor("the arrival bay '" + bayPath + "' to dock the bus", kDriveSeconds, docked, [&] {
    return "the bus is at " + Metres(progress.distance()) + " of " + Metres(progress.length());
  });
  // Comes before the result is looked at, so that the player's driver is switched back on after a
  // failed drive too.
  follower.Stop();
  if (!arrived) return false;
  // Taken at docking, before the unloading and the pass, as the base for the payment check in
  // PassLevel.
  coinsBefore_ = Coins();
  s_.Event("bay docked: " + bayPath + " after " + Metres(progress.distance()) + " in " +
           MinutesSeconds(s_.GameSeconds() - start));
  return true;
}

// Presses no button, unlike OpenDoors; it only waits for the level's doorOpen flag. LevelStillOn
// is asked first because Level() is dereferenced right after it.
bool CareerAutoplay::WaitForAutomaticDoors() {
  if (!s_.WaitFor("the doors to open by themselves at the bay", kAutomaticDoorSeconds,
                  [this] { return LevelStillOn() && Level()->doorOpen; }))
    return false;
  s_.Event("doors open by themselves");
  return true;
}

bool CareerAutoplay::Unload() {
  // The bay's own judge says when the unloading is over; the timeline follows each passenger who
  // rode along as they walk out (activenew on, then off). A walker taken out of the scene is off.
  engine::GameObject* bay = s_.Require(ArrivalBayPath(), "the arrival bay");
  if (bay == nullptr) return false;
  engine::Ref<game::ArrivalUnloading> judge(bay->GetComponent<game::ArrivalUnloading>());
  if (!judge) return s_.Fail("object '" + ArrivalBayPath() + "' has no ArrivalUnloading component");
  const int total = static_cast<int>(boarded_.size());
  // Both lists run parallel to boarded_, which BoardPassengers filled. An off entry is never
  // cleared, so each passenger is counted once.
  std::vector<bool> walking(boarded_.size(), false), off(boarded_.size(), false);
  int count = 0;
  auto done = [&] {
    if (!LevelStillOn()) return false;
    if (!judge) return s_.Fail("the arrival bay's ArrivalUnloading is gone");
    for (size_t i = 0; i < boarded_.size(); ++i) {
      if (off[i]) continue;
      // A passenger no longer in the scene counts as off even if no poll ever saw them walking.
      // Testing this first also keeps the lines below from dereferencing an empty reference.
      const bool gone = !boarded_[i];
      if (!gone && boarded_[i]->activenew) walking[i] = true;
      // activenew is also off before a passenger sets off, so being off counts only once walking
      // has been recorded.
      if (gone || (walking[i] && !boarded_[i]->activenew)) {
        off[i] = true;
        s_.Event("passenger off " + std::to_string(++count) + "/" + std::to_string(total));
      }
    }
    // The count does not decide the end: the judge's report or the level's pass does, so the final
    // line may show fewer walked out than boarded.
    return judge->reported() || Level()->passed;
  };
  // Grows with the load: 10 passengers get 15 + 4 * 10 = 55 s, and an empty bus still gets 15 s.
  const double limit = kUnloadingSeconds + kUnloadingSecondsEach * total;
  if (!s_.WaitFor("the unloading of " + std::to_string(total) + " passengers (ArrivalUnloading)", limit, done,
                  [&] { return std::to_string(count) + " of " + std::to_string(total) + " walked out"; }))
    return false;
  s_.Event("unloading done: " + std::to_string(count) + " of " + std::to_string(total) + " passengers walked out");
  return true;
}

// The last step: reads the panel's bonus and checks it against the coins actually paid. It relies
// on coinsBefore_ from Drive.
bool CareerAutoplay::PassLevel() {
  if (!s_.WaitFor("the level to pass (GameHandler.passed)", kPassSeconds,
                  [this] { return LevelStillOn() && Level()->passed; }))
    return false;
  if (!s_.IsShown("Canvas/LevelPassPanel")) return s_.Fail("the level passed but Canvas/LevelPassPanel is not shown");
  coinsAfter_ = Coins();
  const std::string bonusText = TextAt("Canvas/LevelPassPanel/Bonus");
  // std::stoi throws on text that does not start with a number and on a value too large for int;
  // both end the run with a message instead of an escaping exception.
  try {
    bonus_ = std::stoi(bonusText);
  } catch (const std::exception&) {
    return s_.Fail("Canvas/LevelPassPanel/Bonus shows \"" + bonusText + "\", not a number of coins");
  }
  s_.Event("level passed: time " + TextAt("Canvas/LevelPassPanel/Time") + ", bonus " + std::to_string(bonus_) +
           ", total " + TextAt("Canvas/LevelPassPanel/Total") + ", coins " + std::to_string(coinsBefore_) + " -> " +
           std::to_string(coinsAfter_));
  // The coins gained since docking must equal the bonus plus the fixed pass payment, so any other
  // change to the balance in between fails the run as well.
  if (coinsAfter_ - coinsBefore_ != bonus_ + kPassCoins)
    return s_.Fail("the pass paid " + std::to_string(coinsAfter_ - coinsBefore_) + " coins, the panel promised " +
                   std::to_string(bonus_) + " + " + std::to_string(kPassCoins));
  return true;
}

}  // namespace app
