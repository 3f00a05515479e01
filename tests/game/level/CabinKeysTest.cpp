// The cabin's keyboard shortcuts: each key does what its on-screen button does, the pause key
// works both ways, and nothing else reacts while the game is paused.

#include "game/level/CabinKeys.h"

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/level/CabinTestScene.h"

namespace {

class CabinKeysTest : public cabin_test::CabinScene {
 protected:
  void SetUp() override {
    CabinScene::SetUp();
    Handler().gameObject().AddComponent<game::CabinKeys>();
  }
  // Presses and releases `key` over two frames, as a player's tap does.
  void Tap(const std::string& key) {
    te->input().SetKey(key, true);
    RunFor(1.0 / 60.0);
    te->input().SetKey(key, false);
    RunFor(1.0 / 60.0);
  }
};

TEST_F(CabinKeysTest, EachKeyDoesWhatItsButtonDoes) {
  struct Case {
    std::string key;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {"q", [this] { return bus->LeftIndicatorStatus && !bus->RightIndicatorStatus; }},
      {"e", [this] { return bus->RightIndicatorStatus && !bus->LeftIndicatorStatus; }},
      {"c", [this] { return Handler().currentCamPos == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_FALSE(c.done());
    Tap(c.key);
    EXPECT_TRUE(c.done());
  }
}

TEST_F(CabinKeysTest, TheEngineKeyStartsTheEngineAfterItsAnimation) {
  ASSERT_FALSE(Vehicle()->engineRunning);
  Tap("i");
  RunFor(1.2);
  EXPECT_TRUE(Vehicle()->engineRunning);
}

TEST_F(CabinKeysTest, ThePauseKeyPausesAndResumesAndOtherKeysWaitMeanwhile) {
  Tap("p");
  EXPECT_EQ(te->time().timeScale(), 0.0f);
  Tap("q");
  EXPECT_FALSE(bus->LeftIndicatorStatus);
  Tap("p");
  EXPECT_EQ(te->time().timeScale(), 1.0f);
  Tap("q");
  EXPECT_TRUE(bus->LeftIndicatorStatus);
}

TEST_F(CabinKeysTest, TheBackKeyPausesAndResumesAndIsAnsweredSoTheWindowStaysOpen) {
  for (const float expectedScale : {0.0f, 1.0f}) {
    te->input().SetKey("escape", true);
    RunFor(1.0 / 60.0);
    EXPECT_TRUE(te->input().backClaimed());
    EXPECT_EQ(te->time().timeScale(), expectedScale);
    te->input().SetKey("escape", false);
    RunFor(1.0 / 60.0);
    EXPECT_FALSE(te->input().backClaimed()) << "a claim lasts one frame";
  }
}

}  // namespace
