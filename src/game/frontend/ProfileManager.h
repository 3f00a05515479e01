#pragma once
// The player's driver name and avatar: shown in the menu's top bar and chosen on the profile
// panel. Saving a profile also accepts the privacy notice.

#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class ProfileManager : public engine::Component {
 public:
  static constexpr const char* kDefaultName = "Player";

  std::vector<std::shared_ptr<engine::Sprite>> avatars;         // indexed by avatarId
  std::vector<engine::Ref<engine::Button>> AvatarPanelAvatars;  // child 0 of each is its selection mark
  engine::Ref<engine::Image> ProfilePanelAvatarImg;
  engine::Ref<engine::InputField> DriverName;
  engine::Ref<engine::InputField> CompanyName;  // not read
  engine::Ref<engine::GameObject> AvatarPanel, CreateProfilePanel;
  engine::Ref<engine::Text> TopBarName;
  engine::Ref<engine::Image> TopBarAvatar;
  engine::Ref<engine::GameObject> cameraRotate;  // not used

  void Awake() override;

  void UpdateTopBar();
  void UpdateAvatarPanel();
  void Save();
  void OpenAvatarPanel();
  void ChooseAvatar(int id);
  // Opens the profile panel with the stored name and avatar in place (the top bar's button).
  void OpenProfilePanel();

  static void Register(engine::Registry& registry);

 private:
  std::shared_ptr<engine::Sprite> AvatarPicture(int id) const;
};

}  // namespace game
