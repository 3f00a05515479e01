// The roadside pieces of a level: the celebration row coming on 0.2 s apart (each start another
// run) and the alert message shown for 3 s; both for the bus only.

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/level/AlertTrigger.h"
#include "game/level/CelebrationPoint.h"
#include "game/level/LevelStartScene.h"

namespace {

class Roadside : public level_start_test::LevelStartScene {
 protected:
  void SetUp() override {
    LevelStartScene::SetUp();
    StartLevel();
    engine::GameObject& row = Make("CelebrationPoint");
    celebration = &row.AddComponent<game::CelebrationPoint>();
    for (auto* effect : {&celebration->celeb1, &celebration->celeb2, &celebration->celeb3, &celebration->celeb4})
      *effect = &Make("Effect", &row, false);
    alert = &Make("Alert").AddComponent<game::AlertTrigger>();
    alert->t = "SLOW DOWN, SCHOOL AHEAD";
  }
  // How many effects of the row show: 0 to 4, counting from celeb1 while they are on in order.
  int EffectsOn() {
    int on = 0;
    for (auto* effect : {&celebration->celeb1, &celebration->celeb2, &celebration->celeb3, &celebration->celeb4})
      if ((*effect)->activeSelf()) ++on;
    return on;
  }
  void HideEffects() {
    for (auto* effect : {&celebration->celeb1, &celebration->celeb2, &celebration->celeb3, &celebration->celeb4})
      (*effect)->SetActive(false);
  }
  engine::Collider& BusCollider() { return *Bus().gameObject().GetComponent<engine::BoxCollider>(); }
  bool InstructionShown() { return Handler().InstructionPanel->activeSelf(); }

  game::CelebrationPoint* celebration = nullptr;
  game::AlertTrigger* alert = nullptr;
};

}  // namespace

TEST_F(Roadside, TheCelebrationEffectsComeOnOneAfterAnotherTwoTenthsOfASecondApart) {
  celebration->StartCelebration();
  std::vector<int> on{EffectsOn()};
  for (int i = 0; i < 4; ++i) {
    RunFor(i == 0 ? 0.1 : 0.2);  // halfway between two steps: 0.1, 0.3, 0.5, 0.7 s
    on.push_back(EffectsOn());
  }
  EXPECT_EQ(on, (std::vector<int>{1, 1, 2, 3, 4}));
}

TEST_F(Roadside, EachEntryOfTheBusStartsAnotherCelebrationRunAlongsideTheFirst) {
  celebration->OnTriggerEnter(BusCollider());
  EXPECT_EQ(EffectsOn(), 1);
  RunFor(0.1);
  celebration->OnTriggerEnter(BusCollider());
  RunFor(0.15);  // 0.25 s: the first run is at its second effect, not restarted
  EXPECT_TRUE(celebration->celeb2->activeSelf());
  celebration->celeb2->SetActive(false);
  RunFor(0.1);  // 0.35 s: the second run reaches its second effect
  EXPECT_TRUE(celebration->celeb2->activeSelf());
}

TEST_F(Roadside, OtherCollidersStartNoCelebrationAndNoAlert) {
  for (const char* tag : {"Untagged", "Traffic", "Kid"}) {
    SCOPED_TRACE(tag);
    celebration->OnTriggerEnter(ColliderTagged(tag));
    alert->OnTriggerEnter(ColliderTagged(tag));
  }
  RunFor(0.7);
  EXPECT_EQ(EffectsOn(), 0);
  EXPECT_FALSE(InstructionShown());
}

TEST_F(Roadside, TheAlertShowsItsMessageForThreeSeconds) {
  ASSERT_FALSE(InstructionShown());
  alert->OnTriggerEnter(BusCollider());
  EXPECT_TRUE(InstructionShown());
  EXPECT_EQ(Handler().InstructionText->text, "SLOW DOWN, SCHOOL AHEAD");
  RunFor(2.9);
  EXPECT_TRUE(InstructionShown());
  RunFor(0.2);
  EXPECT_FALSE(InstructionShown());
}
