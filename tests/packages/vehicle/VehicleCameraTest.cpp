#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "support/TestEngine.h"

using namespace vehicle;

namespace {

std::string NameOf(const VehicleController* v) { return v ? v->gameObject().name() : "none"; }

}  // namespace

// The camera keeps the player's vehicle it follows from frame to frame; whatever changes which
// vehicle that is (one destroyed, one added, one switched off or hidden, a garage making another
// the player's) is followed at once, the same as a fresh look-up.
TEST(VehicleCamera, FollowsThePlayersVehicleThroughEveryChange) {
  testing_support::TestEngine e;
  engine::World& w = e->world();
  VehicleCamera& camera = w.CreateObject("Camera").AddComponent<VehicleCamera>();
  auto vehicle = [&w](const char* name) -> VehicleController& {
    return w.CreateObject(name).AddComponent<VehicleController>();
  };
  auto find = [&w](const char* name) { return w.Find(name)->GetComponent<VehicleController>(); };
  struct Step {
    const char* name;
    std::function<void()> change;
    const char* followed;
  };
  const std::vector<Step> steps = {
      {"no vehicle yet", [] {}, "none"},
      {"the first vehicle", [&] { vehicle("A"); }, "A"},
      {"a later one", [&] { vehicle("B"); }, "B"},
      {"the followed one destroyed", [&] { w.Destroy(find("B")->gameObject()); }, "A"},
      {"another made", [&] { vehicle("C"); }, "C"},
      {"an earlier one made the player's", [&] { find("A")->MakeActivePlayer(); }, "A"},
      {"the followed one switched off", [&] { find("A")->SetEnabled(false); }, "C"},
      {"the other one hidden", [&] { w.Find("C")->SetActive(false); }, "none"},
      {"the first one back on", [&] { find("A")->SetEnabled(true); }, "A"},
      {"the camera told whom to follow", [&] { camera.target = w.FindByPath("C")->GetComponent<VehicleController>(); },
       "C"},
  };
  for (const Step& s : steps) {
    s.change();
    e.Frames(1);
    EXPECT_EQ(NameOf(camera.Followed()), s.followed) << s.name;
    if (!camera.target) EXPECT_EQ(camera.Followed(), VehicleController::ActivePlayer(w)) << s.name;
  }
}
