// A stop's own set-up and its boarding list: only the courtesy scene's stops route their own
// walkers, and only its school-bus runs board the children.

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "game/world/passengers/BusStopManager.h"
#include "game/world/passengers/PassengerTestScene.h"

using game::BusStopManager;
using game::PassengerAI;
using passenger_test::PassengerScene;

namespace {

class BusStopManagerSetUp : public PassengerScene {
 protected:
  // A stop with two adults and two children, as a scene places them (the children hidden).
  BusStopManager& Stop() {
    engine::GameObject& object = world().CreateObject("Stop");
    auto& stop = object.AddComponent<BusStopManager>();
    for (int i = 0; i < 2; ++i) {
      stop.passengers.emplace_back(&Walker("Adult" + std::to_string(i)).gameObject());
      engine::GameObject& kid = Walker("Kid" + std::to_string(i)).gameObject();
      kid.SetActive(false);
      stop.Kids.emplace_back(&kid);
    }
    return stop;
  }
  // Makes the active scene `name` (an empty scene) while keeping the test's objects.
  void InScene(const std::string& name) {
    te->scenes().RegisterScene(name, [](engine::Engine&) {});
    for (engine::GameObject* root : world().RootObjects()) world().DontDestroyOnLoad(*root);
    ASSERT_TRUE(te->scenes().LoadNow(name));
  }
  static PassengerAI& WalkerOf(const engine::Ref<engine::GameObject>& object) {
    return *object->GetComponent<PassengerAI>();
  }
};

}  // namespace

TEST_F(BusStopManagerSetUp, ThreeSecondsInOnlyTheCourtesySceneRoutesItsWalkersAndOnlyItsSchoolRunsSwapInTheKids) {
  struct Case {
    const char* scene;
    bool schoolBus;
    bool routed;     // the boarding walkers got the bus's route
    bool kidsBoard;  // the children board (and are shown) instead of the adults
  };
  const std::vector<Case> cases = {
      {"CarrerMode", false, false, false},
      {"CarrerMode", true, false, false},
      {"CourtesyModeNew", false, true, false},
      {"CourtesyModeNew", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.schoolBus ? " school run" : " courtesy run"));
    InScene(c.scene);
    levelProbe->schoolBus = c.schoolBus;
    bus->PassengerRoute = Route({{0, 0, 1}, {0, 1, 2}}, std::string("Route") + c.scene + (c.schoolBus ? "S" : "C"));
    BusStopManager& stop = Stop();
    te.Frames(1);
    te->RunSeconds(2.9, static_cast<float>(kFrame));
    EXPECT_TRUE(WalkerOf(stop.passengers[0]).Waypoints.empty()) << "nothing before 3 s";
    te->RunSeconds(0.2, static_cast<float>(kFrame));

    const auto& boarding = c.kidsBoard ? stop.Kids : stop.passengers;
    const auto& staying = c.kidsBoard ? stop.passengers : stop.Kids;
    for (const auto& object : boarding) {
      EXPECT_EQ(WalkerOf(object).Waypoints.size(), c.routed ? 2u : 0u) << object->name();
      if (c.routed) {
        EXPECT_EQ(WalkerOf(object).Waypoints, bus->PassengerRoute) << object->name();
      }
    }
    for (const auto& object : staying) EXPECT_TRUE(WalkerOf(object).Waypoints.empty()) << object->name();
    for (const auto& object : stop.passengers) EXPECT_EQ(object->activeSelf(), !c.kidsBoard) << object->name();
    for (const auto& object : stop.Kids) EXPECT_EQ(object->activeSelf(), c.kidsBoard) << object->name();

    handler->passenger.emplace_back(&Walker("FromTheLastStop"));
    stop.AddPassengertoMain();
    ASSERT_EQ(handler->passenger.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
      EXPECT_EQ(handler->passenger[i].Get(), &WalkerOf(boarding[i])) << "boarding list entry " << i;
    world().Destroy(stop.gameObject());
    te.Frames(1);
  }
}
