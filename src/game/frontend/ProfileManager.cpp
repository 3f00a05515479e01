/*
 * Moves the driver name and avatar id between the shared SaveData record and the menu's widgets.
 * The two refresh methods call LoadGame before they read, so a change has to go through SaveGame
 * first; Save and ChooseAvatar keep that order. The record holds just the avatar's number, and the
 * picture is looked up when it is shown. Widgets are tested before use, so a scene may leave some
 * of them unset.
 */
#include "game/frontend/ProfileManager.h"

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"

namespace game {

void ProfileManager::Awake() {
  SaveLoadManager::LoadGame();
  UpdateTopBar();
  UpdateAvatarPanel();
}

// An avatar id the list does not have (a record from a game with more pictures) shows no
// picture rather than another player's.
std::shared_ptr<engine::Sprite> ProfileManager::AvatarPicture(int id) const {
  // The sign is tested before the cast, because a negative id would turn into a huge index. With
  // four pictures, ids 0 to 3 pass and 4 gives null.
  if (id < 0 || id >= static_cast<int>(avatars.size())) return nullptr;
  return avatars[static_cast<size_t>(id)];
}

void ProfileManager::UpdateTopBar() {
  SaveLoadManager::LoadGame();
  // Taken after the load, so it refers to whatever record the load left in place.
  const SaveData& record = *SaveData::Instance;
  // A profile never saved has no name yet; the bar shows what saving an empty name would store.
  if (TopBarName) TopBarName->text = record.profileName.empty() ? kDefaultName : record.profileName;
  if (TopBarAvatar) TopBarAvatar->sprite = AvatarPicture(record.avatarId);
}

void ProfileManager::UpdateAvatarPanel() {
  SaveLoadManager::LoadGame();
  const int chosen = SaveData::Instance->avatarId;
  // A button's position is the avatar id it stands for: with 2 chosen, the third button's mark
  // goes on and the others go off. An id past the last button leaves no mark on.
  for (size_t i = 0; i < AvatarPanelAvatars.size(); ++i) {
    if (!AvatarPanelAvatars[i]) continue;
    engine::Transform& button = AvatarPanelAvatars[i]->transform();
    if (button.childCount() < 1) continue;
    button.GetChild(0).gameObject().SetActive(static_cast<int>(i) == chosen);
  }
}

void ProfileManager::Save() {
  // Without a DriverName field this is empty too, so the default name is stored.
  const std::string typed = DriverName ? DriverName->text() : std::string();
  SaveData::Instance->profileName = typed.empty() ? kDefaultName : typed;
  SaveData::Instance->PrivacyPolicy = true;
  // Has to come before UpdateTopBar, which loads the record again.
  SaveLoadManager::SaveGame();
  if (CreateProfilePanel) CreateProfilePanel->SetActive(false);
  UpdateTopBar();
}

void ProfileManager::OpenAvatarPanel() {
  if (AvatarPanel) AvatarPanel->SetActive(true);
}

void ProfileManager::ChooseAvatar(int id) {
  if (ProfilePanelAvatarImg) ProfilePanelAvatarImg->sprite = AvatarPicture(id);
  // The choice is stored at once and does not wait for Save. Saving comes before the marks are
  // refreshed, since that refresh reloads the record.
  SaveData::Instance->avatarId = id;
  SaveLoadManager::SaveGame();
  UpdateAvatarPanel();
}

void ProfileManager::OpenProfilePanel() {
  SaveLoadManager::LoadGame();
  // A profile with no name yet leaves the field empty; the default name comes in when Save runs.
  if (DriverName) DriverName->SetTextWithoutNotify(SaveData::Instance->profileName);
  if (ProfilePanelAvatarImg) ProfilePanelAvatarImg->sprite = AvatarPicture(SaveData::Instance->avatarId);
  if (CreateProfilePanel) CreateProfilePanel->SetActive(true);
  UpdateAvatarPanel();
}

void ProfileManager::Register(engine::Registry& registry) {
  using P = ProfileManager;
  registry.Add<ProfileManager>("ProfileManager")
      .Field("avatars", &P::avatars)
      .Field("AvatarPanelAvatars", &P::AvatarPanelAvatars)
      .Field("ProfilePanelAvatarImg", &P::ProfilePanelAvatarImg)
      .Field("DriverName", &P::DriverName)
      .Field("CompanyName", &P::CompanyName)
      .Field("AvatarPanel", &P::AvatarPanel)
      .Field("CreateProfilePanel", &P::CreateProfilePanel)
      .Field("TopBarName", &P::TopBarName)
      .Field("TopBarAvatar", &P::TopBarAvatar)
      .Field("cameraRotate", &P::cameraRotate)
      .Op("UpdateTopBar", &P::UpdateTopBar)
      .Op("UpdateAvatarPanel", &P::UpdateAvatarPanel)
      .Op("Save", &P::Save)
      .Op("OpenAvatarPanel", &P::OpenAvatarPanel)
      .Op("ChooseAvatar", &P::ChooseAvatar)
      .Op("OpenProfilePanel", &P::OpenProfilePanel);
}

}  // namespace game
