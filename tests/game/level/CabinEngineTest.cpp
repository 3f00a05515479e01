// The engine buttons: the one-second colour animation, the vehicle flags changing only at its
// end, a second press during the animation, and the second engine button.

#include <string>
#include <vector>

#include "game/level/CabinTestScene.h"

namespace {

class CabinEngine : public cabin_test::CabinScene {
 protected:
  engine::GameObject* PartOf(const std::string& button, const std::string& part) {
    return At("Canvas/GameplayPanel/" + button + "/Parts/" + part);
  }
  engine::Image& Fill(const std::string& button = "EngineBtn") {
    return *PartOf(button, "Fill")->GetComponent<engine::Image>();
  }
  engine::Image& Face(const std::string& button = "EngineBtn") {
    return *PartOf(button, "Image")->GetComponent<engine::Image>();
  }
  engine::Text& Label(const std::string& button = "EngineBtn") {
    return *PartOf(button, "Label")->GetComponent<engine::Text>();
  }
  bool Running() { return Vehicle()->engineRunning && Vehicle()->canControl; }
  bool Stopped() { return !Vehicle()->engineRunning && !Vehicle()->canControl; }
  static glm::vec4 Bytes(int r, int g) { return glm::vec4(r, g, 0, 255) / 255.0f; }
};

void ExpectColour(const glm::vec4& actual, const glm::vec4& expected) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << "channel " << i;
}

}  // namespace

TEST_F(CabinEngine, StartingChangesTheFlagsOnlyWhenTheOneSecondAnimationEnds) {
  ASSERT_TRUE(Stopped());
  Handler().StartEngine();
  RunFor(0.9);
  EXPECT_TRUE(Stopped());
  EXPECT_NEAR(Fill().fillAmount, 0.9f + 1.0f / 60.0f, 0.02f);  // the first step runs with the press
  RunFor(0.2);
  EXPECT_TRUE(Running());
  EXPECT_EQ(Label().text, "STOP");
  ExpectColour(Fill().color, {0, 1, 0, 1});
  ExpectColour(Label().color, {1, 0, 0, 1});
}

TEST_F(CabinEngine, StoppingTurnsTheButtonBackToStartAfterTheAnimation) {
  SetEngine(true);
  Handler().StartEngine();
  RunFor(0.5);
  EXPECT_TRUE(Running());
  EXPECT_NEAR(Fill().fillAmount, 0.5f, 0.03f);  // "off" empties the fill
  RunFor(0.6);
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(Label().text, "Start");
  ExpectColour(Fill().color, {1, 0, 0, 1});
  ExpectColour(Face().color, {0, 1, 0, 1});
  ExpectColour(Label().color, {0, 1, 0, 1});
}

TEST_F(CabinEngine, TheColourRisesInGreenWhileRedStartsAtFiveAndWrapsLikeAByte) {
  // Step k of the animation runs at t = k/60 s of game time; the press runs the first step.
  struct Case {
    int step;
    int red;
    int green;
  };
  const std::vector<Case> cases = {{1, 1, 4}, {2, 253, 8}, {30, 134, 127}, {45, 70, 191}};
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    SetEngine(false);
    Handler().StartEngine();
    te.Frames(c.step - 1);
    EXPECT_EQ(Handler().color, glm::u8vec4(c.red, c.green, 0, 255));
    // Starting: the fill takes colour A, the image and the label the swapped colour B.
    ExpectColour(Fill().color, Bytes(c.red, c.green));
    ExpectColour(Face().color, Bytes(c.green, c.red));
    ExpectColour(Label().color, Bytes(c.green, c.red));
    RunFor(1.2);
  }
}

TEST_F(CabinEngine, APressDuringTheAnimationStartsASecondOneFromTheSameOldState) {
  Handler().StartEngine();
  RunFor(0.5);
  Handler().StartEngine();  // the engine still reads as off: a second "start"
  RunFor(0.55);
  EXPECT_TRUE(Running());  // the first animation has ended
  RunFor(0.2);
  // The second animation is still filling toward "on" and leaves the engine running when it ends.
  EXPECT_NEAR(Fill().fillAmount, 0.75f + 1.0f / 60.0f, 0.03f);
  EXPECT_TRUE(Running());
  RunFor(0.4);
  EXPECT_TRUE(Running());
  EXPECT_EQ(Label().text, "STOP");
  // A press after the animations have run reads the new state and stops the engine.
  Handler().StartEngine();
  RunFor(1.1);
  EXPECT_TRUE(Stopped());
}

TEST_F(CabinEngine, TheSecondButtonStopsTheEngineAtOnceAndOnlyAnimatesItsOwnParts) {
  SetEngine(true);
  Handler().StartEngine2();
  EXPECT_TRUE(Stopped());
  RunFor(1.1);
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(Label("EngineBtn2").text, "STOP");
  ExpectColour(Fill("EngineBtn2").color, {0, 1, 0, 1});
  ExpectColour(Face("EngineBtn2").color, {1, 0, 0, 1});
  EXPECT_EQ(Label().text, "Start");  // the first button is left as it was
}
