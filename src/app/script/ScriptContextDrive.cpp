// ScriptContext: the computer at the wheel (the `drive` verb). The stuck-bus rules live here, so
// that every script that drives a route fails the same clear way.

#include <cmath>
#include <cstdio>

#include "app/autoplay/RouteFollower.h"
#include "app/script/ScriptContext.h"
#include "engine/core/GameObject.h"
#include "packages/vehicle/VehicleController.h"

namespace app {

namespace {

// Game seconds between two progress lines of the timeline.
constexpr double kReportEverySeconds = 30.0;
// km/h below which a braked bus counts as standing.
constexpr float kHaltedSpeed = 0.5f;
// Game seconds the bus may stand at the end of its route without the condition coming true.
constexpr double kEndOfRouteSeconds = 10.0;

// Rounds to the nearest whole metre, so 12.6 gives "13 m".
std::string Metres(float metres) { return std::to_string(static_cast<int>(std::lround(metres))) + " m"; }

std::string Where(const glm::vec3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return text;
}

std::string Quote(std::string_view text) {
  std::string quoted;
  return quoted.append("'").append(text).append("'");
}

}  // namespace

// Each turn of the loop tests the condition, lets the follower steer, looks for a reason to give
// up and then runs one frame. Errors found before the loop return directly and leave the drive_
// variables untouched.
ScriptOutcome ScriptContext::Drive(std::string_view busPath, std::string_view routePath,
                                   const ScriptCondition& condition, double seconds, float highwayKmh) {
  engine::GameObject* bus = FindObject(busPath);
  if (bus == nullptr) return ScriptOutcome::Fail("no bus at path " + Quote(busPath));
  const engine::GameObject* route = FindObject(routePath);
  if (route == nullptr) return ScriptOutcome::Fail("no route at path " + Quote(routePath));
  std::vector<glm::vec3> points;
  if (std::string error = RouteFollower::ReadRoute(*route, points); !error.empty()) return ScriptOutcome::Fail(error);
  RouteFollower follower(*bus, std::move(points));
  if (highwayKmh > 0.0f) follower.SetHighwaySpeed(highwayKmh);
  if (std::string error = follower.Start(); !error.empty()) return ScriptOutcome::Fail(error);

  // Held by reference, so the loop and the code after it read the figures as the follower's last
  // update left them.
  const RouteProgress& progress = follower.progress();
  const std::string routeName(routePath);
  Print("driving: " + routeName + ", " + Metres(progress.length()));
  const double start = GameSeconds();
  double nextReport = start + kReportEverySeconds;
  // A negative value means the end has not been reached yet.
  double endReachedAt = -1.0;
  double waited = 0.0;
  // A drive whose condition comes true at the first check returns this outcome as it stands, so a
  // default ScriptOutcome has to mean success.
  ScriptOutcome result;
  while (true) {
    ScriptOutcome check = Check(condition);
    if (check.ok()) break;
    if (check.expected.empty() && check.actual.empty()) {
      result = check;  // the condition cannot be evaluated
      break;
    }
    const double now = GameSeconds();
    // Runs before Advance, so the coming frame is driven with fresh controls.
    follower.Update(now);
    if (now >= nextReport) {
      char speed[32];
      std::snprintf(speed, sizeof speed, "%.0f km/h", follower.speed());
      Print("driving: " + Metres(progress.distance()) + " of " + Metres(progress.length()) + ", " + speed);
      // Adds to the planned time instead of to now, so reports stay due at 30, 60 and 90 s after
      // the start and a late frame does not shift the later ones.
      nextReport += kReportEverySeconds;
    }
    if (progress.stuck()) {
      result =
          ScriptOutcome::Fail("the bus is stuck: no progress along " + routeName + " for " +
                              std::to_string(static_cast<int>(RouteProgress::kStuckSeconds)) + " s of game time, at " +
                              Metres(progress.distance()) + " of " + Metres(progress.length()) + ", " +
                              Where(follower.position()) + ", " + Metres(progress.offRoute()) + " off the route");
      break;
    }
    // Keeps the first arrival time, so the wait at the end is not restarted while the bus stands
    // there.
    if (follower.atEnd() && endReachedAt < 0.0) endReachedAt = now;
    // The bus gets ten seconds at the end for the condition to come true: arriving at 412 s, it
    // fails from 422 s on.
    if (endReachedAt >= 0.0 && now - endReachedAt >= kEndOfRouteSeconds) {
      result = ScriptOutcome::Fail("the bus stopped at the end of " + routeName + ", " + Where(follower.position()) +
                                   ", and " + condition.ToString() + " did not come true");
      break;
    }
    // Tested last, so a bus that is stuck or waiting at the end is reported as such and not as a
    // plain timeout.
    if (waited + 1e-9 >= seconds) {
      check.message = "not within " + std::to_string(static_cast<int>(seconds)) + " s of game time; the bus is at " +
                      Metres(progress.distance()) + " of " + Metres(progress.length());
      result = check;
      break;
    }
    // Stores the outcome, so a limit's stop or a guard's reason is what the drive returns.
    if (result = Advance(waited); !result.ok()) break;
  }
  // Each way out of the loop leads here, so the follower is stopped and the variables are set
  // after a failed drive too.
  follower.Stop();
  SetVariable("drive_metres", progress.distance());
  SetVariable("drive_length", progress.length());
  // Taken from the game clock, not from waited, which also counts real frame time while the game
  // is paused.
  SetVariable("drive_seconds", GameSeconds() - start);
  return result;
}

ScriptOutcome ScriptContext::Halt(std::string_view busPath, double seconds) {
  engine::GameObject* bus = FindObject(busPath);
  if (bus == nullptr) return ScriptOutcome::Fail("no bus at path " + Quote(busPath));
  if (std::string error = RouteFollower::Halt(*bus); !error.empty()) return ScriptOutcome::Fail(error);
  const auto* vehicle = bus->GetComponent<vehicle::VehicleController>();
  double waited = 0.0;
  // The absolute value makes a bus rolling backwards count as moving. One that is already below
  // the limit succeeds without a frame being run.
  while (std::abs(vehicle->speed) >= kHaltedSpeed) {
    if (waited + 1e-9 >= seconds) {
      char speed[32];
      std::snprintf(speed, sizeof speed, "%.1f km/h", vehicle->speed);
      return ScriptOutcome::Fail("the bus did not come to a halt within " + std::to_string(static_cast<int>(seconds)) +
                                 " s of game time; still at " + speed);
    }
    if (ScriptOutcome result = Advance(waited); !result.ok()) return result;
  }
  return ScriptOutcome::Ok();
}

}  // namespace app
