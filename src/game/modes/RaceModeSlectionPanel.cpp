/*
 * Enabling the panel starts one shuffle per opponent slot, all running side by side. Each draws a
 * random picture and name every frame into both the record and the widgets, and its last draw
 * stands. The end of slot 2 starts the handover to the loading screen. The time scale is changed
 * for the shuffle, and shuffling_ tells whether it still has to be put back, by OpenLoadingScreen
 * or by OnDisable.
 */
#include "game/modes/RaceModeSlectionPanel.h"

#include <cstddef>

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/frontend/LoadingScreenManager.h"
#include "game/frontend/ProfileManager.h"

namespace game {

namespace {

// The record's fields and the panel's widgets of slot 0, 1 or 2.
struct Slot {
  // References into the record: writing through them changes SaveData itself, so a Slot must not
  // outlive it.
  std::string& name;
  int& avatar;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> picture;
};

Slot SlotOf(RaceModeSlectionPanel& panel, SaveData& record, int slot) {
  switch (slot) {
    case 0: return {record.Player1Name, record.Player1Avatar, panel.Player1Name, panel.Playe1Avatar};
    case 1: return {record.Player2Name, record.Player2Avatar, panel.Player2Name, panel.Player2Avatar};
    default: return {record.Player3Name, record.Player3Avatar, panel.Player3Name, panel.Player3Avatar};
  }
}

}  // namespace

void RaceModeSlectionPanel::OnEnable() {
  time().SetTimeScale(kShuffleTimeScale);
  shuffling_ = true;
  settledSlots = 0;
  // Loaded before anything is read, and before the shuffles start writing their draws into the
  // record.
  SaveLoadManager::LoadGame();
  const SaveData& record = *SaveData::Instance;
  // A picture id the list does not have (a hand-edited record) shows no picture rather than another's.
  if (myPlayerAvatar) {
    const int id = record.avatarId;
    // With 5 pictures the ids 0 to 4 are valid; -1 or 5 clears the sprite.
    myPlayerAvatar->sprite =
        id >= 0 && static_cast<size_t>(id) < avatars.size() ? avatars[static_cast<size_t>(id)] : nullptr;
  }
  if (playerName) playerName->text = record.profileName.empty() ? ProfileManager::kDefaultName : record.profileName;
  for (int slot = 0; slot < static_cast<int>(kSlotSeconds.size()); ++slot) StartCoroutine(Shuffle(slot));
}

// A panel closed while it shuffles must not leave the menu at half speed.
void RaceModeSlectionPanel::OnDisable() {
  // Only while the shuffle still holds the time scale; after the handover it may have been set by
  // something else.
  if (shuffling_) time().SetTimeScale(1.0f);
  shuffling_ = false;
}

engine::Routine RaceModeSlectionPanel::Shuffle(int slot) {
  const double limit = kSlotSeconds[static_cast<size_t>(slot)];
  double elapsed = 0.0;
  for (;;) {
    elapsed += time().deltaTime();
    // Drawn before the limit is checked, so a slot gets at least one draw even with a limit of 0.
    Draw(slot);
    co_await engine::NextFrame();
    if (elapsed >= limit) break;
  }
  SaveLoadManager::SaveGame();
  ++settledSlots;
  // Slot 2 does not wait for the others, so its time in kSlotSeconds has to be the longest for all
  // to be settled by now.
  if (slot == 2) StartCoroutine(OpenLoadingScreen());
}

void RaceModeSlectionPanel::Draw(int slot) {
  engine::Random& random = engine().random();
  Slot s = SlotOf(*this, *SaveData::Instance, slot);
  if (!avatars.empty()) {
    // The result is used directly as an index, which relies on the upper bound being excluded: 8
    // pictures must give 0 to 7. Slots draw independently, so two opponents can get the same
    // picture or name.
    s.avatar = random.Range(0, static_cast<int>(avatars.size()));
    if (s.picture) s.picture->sprite = avatars[static_cast<size_t>(s.avatar)];
  }
  if (!names.empty()) {
    s.name = names[static_cast<size_t>(random.Range(0, static_cast<int>(names.size())))];
    if (s.label) s.label->text = s.name;
  }
}

engine::Routine RaceModeSlectionPanel::OpenLoadingScreen() {
  // Restored before the wait, so the delay passes at normal speed.
  time().SetTimeScale(1.0f);
  shuffling_ = false;
  co_await engine::WaitForSeconds(kLoadingDelay);
  if (!LoadingPanel) co_return;
  // Set before the panel is activated, so the loading screen already has the race scene when it is
  // enabled.
  if (auto* loading = LoadingPanel->GetComponent<LoadingScreenManager>()) loading->currentScene = kRaceScene;
  // If the loading panel sits inside this one, this object has to stay active, since switching it
  // off would hide the loading panel too.
  LoadingPanel->SetActive(true);
  // The panel is drawn over the menu's loading screen, so it steps aside for it.
  if (!LoadingPanel->transform().IsChildOf(transform())) gameObject().SetActive(false);
}

void RaceModeSlectionPanel::Register(engine::Registry& registry) {
  using R = RaceModeSlectionPanel;
  registry.Add<RaceModeSlectionPanel>("RaceModeSlectionPanel")
      .Field("avatars", &R::avatars)
      .Field("names", &R::names)
      .Field("myPlayerAvatar", &R::myPlayerAvatar)
      .Field("playerName", &R::playerName)
      .Field("Playe1Avatar", &R::Playe1Avatar)
      .Field("Player2Avatar", &R::Player2Avatar)
      .Field("Player3Avatar", &R::Player3Avatar)
      .Field("Player1Name", &R::Player1Name)
      .Field("Player2Name", &R::Player2Name)
      .Field("Player3Name", &R::Player3Name)
      .Field("LoadingPanel", &R::LoadingPanel)
      .Field("settledSlots", &R::settledSlots);
}

}  // namespace game
