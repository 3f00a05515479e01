// The race's matchmaking panel: half speed while the three slots shuffle, each slot settling after
// its own scaled time, the drawn opponents kept in the record, normal speed once the third slot
// has settled and the loading screen a second later with the race scene.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/frontend/LoadingScreenManager.h"
#include "game/modes/MenuListsRig.h"
#include "game/modes/RaceModeSlectionPanel.h"
#include "support/TestEngine.h"

using game::RaceModeSlectionPanel;

namespace {

constexpr int kFramesPerSecond = 60;

game::SaveData& Record() { return *game::SaveData::Instance; }

class Matchmaking : public ::testing::Test {
 protected:
  Matchmaking() {
    engine::World& w = te->world();
    engine::GameObject& loadingObject = w.CreateObject("LoadingScreen");
    loadingObject.SetActive(false);
    loading = &loadingObject.AddComponent<game::LoadingScreenManager>();
    engine::GameObject& object = w.CreateObject("RaceModeSlectionPanel");
    object.SetActive(false);
    panel = &object.AddComponent<RaceModeSlectionPanel>();
    for (int i = 0; i < 6; ++i) panel->avatars.push_back(modes_test::NamedSprite("Avatar" + std::to_string(i)));
    panel->names = {"Omar",   "Lena",  "Ravi",  "Sofia", "Yusuf",  "Mia",
                    "Daniel", "Aisha", "Tomas", "Hana",  "Khalid", "Emma"};
    panel->myPlayerAvatar = &Widget<engine::Image>("MyAvatar");
    panel->playerName = &Widget<engine::Text>("MyName");
    panel->Playe1Avatar = &Widget<engine::Image>("Avatar1");
    panel->Player2Avatar = &Widget<engine::Image>("Avatar2");
    panel->Player3Avatar = &Widget<engine::Image>("Avatar3");
    panel->Player1Name = &Widget<engine::Text>("Name1");
    panel->Player2Name = &Widget<engine::Text>("Name2");
    panel->Player3Name = &Widget<engine::Text>("Name3");
    panel->LoadingPanel = &loadingObject;
    Record().avatarId = 2;
    Record().profileName = "Mariam";
    game::SaveLoadManager::SaveGame();
  }

  template <class T>
  T& Widget(const std::string& name) {
    return te->world().CreateObject(name, &panel->transform()).AddComponent<T>();
  }
  void Open() { panel->gameObject().SetActive(true); }
  // Real time, frames of 1/60 s as the game runs them.
  void RealSeconds(double s) { te.Frames(static_cast<int>(s * kFramesPerSecond + 0.5)); }
  const std::string& Name(int slot) const {
    const engine::Ref<engine::Text>* labels[] = {&panel->Player1Name, &panel->Player2Name, &panel->Player3Name};
    return (*labels[slot])->text;
  }
  bool LoadingShown() const { return loading->gameObject().activeSelf(); }

  testing_support::TestEngine te;
  RaceModeSlectionPanel* panel = nullptr;
  game::LoadingScreenManager* loading = nullptr;
};

}  // namespace

TEST_F(Matchmaking, TheSlotsSettleAtHalfSpeedAndTheRaceLoadsASecondAfterTheThirdSlot) {
  Open();
  EXPECT_FLOAT_EQ(te->time().timeScale(), 0.5f);
  EXPECT_EQ(panel->myPlayerAvatar->sprite, panel->avatars[2]);
  EXPECT_EQ(panel->playerName->text, "Mariam");

  // Every frame's names and speed, up to just past the loading screen.
  struct Frame {
    double at;  // real seconds since the panel opened
    std::string names[3];
    float timeScale;
    bool loading;
  };
  std::vector<Frame> frames;
  for (int f = 1; f <= std::lround(5.1 * kFramesPerSecond); ++f) {
    te.Frames(1);
    frames.push_back({static_cast<double>(f) / kFramesPerSecond,
                      {Name(0), Name(1), Name(2)},
                      te->time().timeScale(),
                      LoadingShown()});
  }
  const auto namesBetween = [&](int slot, double from, double to) {
    std::set<std::string> seen;
    for (const Frame& f : frames)
      if (f.at >= from && f.at <= to) seen.insert(f.names[slot]);
    return seen.size();
  };
  const auto at = [&](double seconds) -> const Frame& {
    return frames[static_cast<size_t>(seconds * kFramesPerSecond + 0.5) - 1];
  };
  // Slot 1 shuffles for 1.5 s of scaled time, 3 s of real time at half speed; slot 3 for 2 s,
  // 4 s of real time, and normal speed comes back with it.
  EXPECT_GT(namesBetween(0, 2.6, 2.95), 1u);
  EXPECT_EQ(namesBetween(0, 3.05, 5.1), 1u);
  EXPECT_GT(namesBetween(2, 3.6, 3.95), 1u);
  EXPECT_EQ(namesBetween(2, 4.05, 5.1), 1u);
  EXPECT_FLOAT_EQ(at(3.95).timeScale, 0.5f);
  EXPECT_FLOAT_EQ(at(4.05).timeScale, 1.0f);
  // Slot 2 had 0.25 s of its 2.25 s left: it goes on at normal speed, then its last draw stays.
  EXPECT_GT(namesBetween(1, 4.05, 4.22), 1u);
  EXPECT_EQ(namesBetween(1, 4.3, 5.1), 1u);
  EXPECT_EQ(Record().Player2Name, Name(1));
  // The loading screen a second after slot 3, with the race scene.
  EXPECT_FALSE(at(4.95).loading);
  EXPECT_TRUE(at(5.1).loading);
  EXPECT_EQ(loading->currentScene, "RaceMode");
  EXPECT_FALSE(panel->gameObject().activeSelf());  // it stepped aside for the loading screen

  // The record holds what each slot landed on, and so does the file.
  const std::string shown[] = {Name(0), Name(1), Name(2)};
  const engine::Ref<engine::Image>* pictures[] = {&panel->Playe1Avatar, &panel->Player2Avatar, &panel->Player3Avatar};
  game::SaveLoadManager::LoadGame();
  const game::SaveData& saved = Record();
  const std::string names[] = {saved.Player1Name, saved.Player2Name, saved.Player3Name};
  const int avatars[] = {saved.Player1Avatar, saved.Player2Avatar, saved.Player3Avatar};
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(names[slot], shown[slot]) << slot;
    ASSERT_GE(avatars[slot], 0) << slot;
    ASSERT_LT(avatars[slot], 6) << slot;
    EXPECT_EQ((*pictures[slot])->sprite, panel->avatars[static_cast<size_t>(avatars[slot])]) << slot;
  }
}

TEST_F(Matchmaking, ClosingThePanelWhileItShufflesBringsNormalSpeedBackAndLoadsNothing) {
  Open();
  RealSeconds(1.0);
  panel->gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(te->time().timeScale(), 1.0f);
  RealSeconds(6.0);
  EXPECT_FALSE(LoadingShown());
  EXPECT_FLOAT_EQ(te->time().timeScale(), 1.0f);
}

TEST_F(Matchmaking, APictureIdTheListLacksShowsNoPictureAndNoNamesLeaveTheLabels) {
  Record().avatarId = 9;
  Record().profileName = "";
  game::SaveLoadManager::SaveGame();
  panel->myPlayerAvatar->sprite = panel->avatars[0];
  panel->names.clear();
  panel->Player1Name->text = "waiting";
  Open();
  EXPECT_EQ(panel->myPlayerAvatar->sprite, nullptr);
  EXPECT_EQ(panel->playerName->text, "Player");
  RealSeconds(5.1);
  EXPECT_EQ(panel->Player1Name->text, "waiting");
  EXPECT_NE(panel->Playe1Avatar->sprite, nullptr);  // the pictures still shuffle
  EXPECT_TRUE(LoadingShown());
}
