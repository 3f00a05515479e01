// The fuel-out countdown: nothing starts it by itself; started, it counts 7 to 1 on its own text,
// one number a second, and fails the level afterwards only if the tank holds less than 0.1.

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/level/LevelFailCountDown.h"
#include "game/level/LevelStartScene.h"

namespace {

class FuelCountDown : public level_start_test::LevelStartScene {
 protected:
  void SetUp() override {
    LevelStartScene::SetUp();
    Reload();
  }
  // A fresh level past its start-up (the engine is off from 1.7 s on, so no fuel burns).
  void Reload() {
    StartLevel();
    RunFor(2.3);
    engine::GameObject& counter = Make("CountDown", At("Canvas"));
    text = &counter.AddComponent<engine::Text>();
    countDown = &counter.AddComponent<game::LevelFailCountDown>();
  }
  bool Failed() { return Handler().failed && Handler().LevelFailedPanel->activeSelf(); }

  engine::Text* text = nullptr;
  game::LevelFailCountDown* countDown = nullptr;
};

}  // namespace

TEST_F(FuelCountDown, NothingStartsItByItself) {
  Vehicle()->fuelTank = 0.0f;
  RunFor(8.0);
  EXPECT_EQ(text->text, "");
  EXPECT_FALSE(Failed());
}

TEST_F(FuelCountDown, CountsSevenToOneASecondApartOnItsOwnText) {
  countDown->StartCountDown();
  std::vector<std::string> shown{text->text};
  RunFor(0.5);
  for (int i = 0; i < 6; ++i) {
    RunFor(1.0);  // halfway through each second
    shown.push_back(text->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1"}));
}

TEST_F(FuelCountDown, AfterTheLastSecondTheLevelFailsOnlyBelowATenthOfAUnitOfFuel) {
  struct Case {
    float fuel;
    bool fails;
  };
  const std::vector<Case> cases = {{0.0f, true}, {0.099f, true}, {0.1f, false}, {40.0f, false}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE("fuel " + std::to_string(c.fuel));
    if (!first) Reload();
    first = false;
    Vehicle()->fuelTank = c.fuel;
    countDown->StartCountDown();
    RunFor(6.9);
    EXPECT_FALSE(Failed()) << "still counting";
    RunFor(0.2);
    EXPECT_EQ(Failed(), c.fails);
  }
}

TEST_F(FuelCountDown, ASecondStartWhileItCountsIsIgnoredAndAStartAfterItsEndCountsAgain) {
  Vehicle()->fuelTank = 50.0f;
  countDown->StartCountDown();
  RunFor(0.5);
  countDown->StartCountDown();
  RunFor(6.7);  // the first count has ended, with fuel in the tank
  EXPECT_FALSE(countDown->counting());
  Vehicle()->fuelTank = 0.0f;
  RunFor(1.0);  // a second count would have ended now, and failed the level
  EXPECT_FALSE(Failed());
  countDown->StartCountDown();
  EXPECT_EQ(text->text, "7");
  RunFor(7.1);
  EXPECT_TRUE(Failed());
}
