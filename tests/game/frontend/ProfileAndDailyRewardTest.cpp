// The profile (name, avatar, the privacy acceptance it carries), the daily-reward chest and its
// hint, and the coin pick-up on the road.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/frontend/ProfileManager.h"
#include "game/frontend/dailyRewardtutorial.h"
#include "game/frontend/reward_box_animation.h"
#include "packages/daily_reward/DailyRewardsInterface.h"
#include "support/TestEngine.h"

namespace {

// Each test builds a fresh engine and its objects in code, calls the component, then checks the
// live widgets against the stored record. The profile tests share this rig, which wires one
// ProfileManager to six avatar buttons, a name field, the top bar and the creation panel. They
// call LoadGame before reading the record, so a value left only in memory would not pass. The
// chest test runs engine time instead: the end of the animation claims the reward, and the claim
// event reaches the hint through a persistent call.
struct ProfileRig {
  testing_support::TestEngine te;
  game::ProfileManager* profile = nullptr;
  engine::InputField* name = nullptr;
  engine::Text* topName = nullptr;
  engine::Image* topAvatar = nullptr;
  engine::GameObject* createPanel = nullptr;
  std::vector<engine::GameObject*> marks;

  ProfileRig() {
    engine::World& w = te->world();
    engine::GameObject& host = w.CreateObject("Profile");
    // The host stays inactive while it is wired and is switched on as the last step, so the
    // manager becomes active with its lists and widgets already set.
    host.SetActive(false);
    profile = &host.AddComponent<game::ProfileManager>();
    for (int i = 0; i < 6; ++i) {
      profile->avatars.push_back(te->assets().GetSprite("Avatar" + std::to_string(i)));
      engine::GameObject& button = w.CreateObject("Avatar" + std::to_string(i));
      profile->AvatarPanelAvatars.push_back(&button.AddComponent<engine::Button>());
      // Avatars, buttons and marks are filled in the same pass, so index i means the same avatar
      // in all three lists.
      marks.push_back(&w.CreateObject("Mark", &button.transform()));
    }
    name = &w.CreateObject("Name").AddComponent<engine::InputField>();
    topName = &w.CreateObject("TopName").AddComponent<engine::Text>();
    topAvatar = &w.CreateObject("TopAvatar").AddComponent<engine::Image>();
    createPanel = &w.CreateObject("CreateProfilePanel");
    profile->DriverName = name;
    profile->TopBarName = topName;
    profile->TopBarAvatar = topAvatar;
    profile->CreateProfilePanel = createPanel;
    host.SetActive(true);
  }
};

}  // namespace

TEST(ProfileManager, SavingStoresTheTypedNameOrPlayerAndAcceptsThePrivacyNotice) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {{"", "Player"}, {"Salem", "Salem"}};
  for (const Case& c : cases) {
    ProfileRig rig;
    rig.name->SetText(c.typed);
    rig.profile->Save();
    game::SaveLoadManager::LoadGame();
    EXPECT_EQ(game::SaveData::Instance->profileName, c.stored);
    EXPECT_TRUE(game::SaveData::Instance->PrivacyPolicy) << c.typed;
    EXPECT_FALSE(rig.createPanel->activeSelf());
    EXPECT_EQ(rig.topName->text, c.stored);
  }
}

TEST(ProfileManager, ChoosingAnAvatarMarksOnlyItsButtonAndShowsItInTheTopBar) {
  ProfileRig rig;
  rig.profile->ChooseAvatar(3);
  for (size_t i = 0; i < rig.marks.size(); ++i) EXPECT_EQ(rig.marks[i]->activeSelf(), i == 3) << i;
  game::SaveLoadManager::LoadGame();
  EXPECT_EQ(game::SaveData::Instance->avatarId, 3);
  rig.profile->UpdateTopBar();
  ASSERT_NE(rig.topAvatar->sprite, nullptr);
  EXPECT_EQ(rig.topAvatar->sprite->name, "Avatar3");
  // An id past the list (a record from a game with more pictures) shows no picture at all.
  rig.profile->ChooseAvatar(9);
  rig.profile->UpdateTopBar();
  EXPECT_EQ(rig.topAvatar->sprite, nullptr);
  for (engine::GameObject* mark : rig.marks) EXPECT_FALSE(mark->activeSelf());
}

TEST(RewardBoxAnimation, AChestOfFourFramesClaimsThePrizeAFifthOfASecondAfterThePanelOpens) {
  testing_support::TestEngine te;
  engine::World& w = te->world();
  auto& rewards = w.CreateObject("DailyReward").AddComponent<daily_reward::DailyRewardsInterface>();
  // A fixed clock keeps the claim independent of the day and hour at which the test runs.
  rewards.SetClock([] { return daily_reward::LocalTime{1798761600 + 8 * 3600, 4 * 3600}; });
  auto& tutorial = rewards.gameObject().AddComponent<game::dailyRewardtutorial>();
  engine::GameObject& hint = w.CreateObject("Hint");
  tutorial.tutorialObject = &hint;
  engine::PersistentCall seen;
  // The call names its component and operation as text, so this also covers ClaimClick being found
  // by its registered name when the reward is claimed.
  seen.targetPath = "DailyReward";
  seen.component = "dailyRewardtutorial";
  seen.operation = "ClaimClick";
  seen.target = &rewards.gameObject();
  rewards.onClaimed.AddPersistent(seen);

  engine::GameObject& panel = w.CreateObject("DailyRewardPanel");
  panel.SetActive(false);
  engine::GameObject& chest = w.CreateObject("Chest", &panel.transform());
  auto& image = chest.AddComponent<engine::Image>();
  auto& box = chest.AddComponent<game::reward_box_animation>();
  for (int f = 0; f < 4; ++f) box.imgs.push_back(te->assets().GetSprite("Chest" + std::to_string(f)));
  box.dailyRewards = &rewards;
  panel.SetActive(true);
  EXPECT_EQ(image.sprite->name, "Chest0");
  // Four frames in a fifth of a second give 0.05 s a frame, so after 0.1 s the picture is at index
  // 2 and nothing has been claimed yet.
  te->RunSeconds(0.1);
  EXPECT_EQ(image.sprite->name, "Chest2");
  EXPECT_FALSE(rewards.lastClaim().granted);
  // The total is now 0.22 s, just past the 0.2 s the four frames take: the prize is claimed and
  // the picture is back at the first frame.
  te->RunSeconds(0.12);
  EXPECT_TRUE(rewards.lastClaim().granted);
  EXPECT_EQ(image.sprite->name, "Chest0");
  // The hint goes with the first claim and stays away.
  EXPECT_EQ(te->prefs().GetInt(game::dailyRewardtutorial::kSeenKey), 1);
  EXPECT_FALSE(hint.activeSelf());
  // The hint is shown by hand and its host switched off and on, so only the tutorial's own
  // enabling, with the seen flag already stored, can hide it again.
  hint.SetActive(true);
  rewards.gameObject().SetActive(false);
  rewards.gameObject().SetActive(true);
  EXPECT_FALSE(hint.activeSelf());
}
