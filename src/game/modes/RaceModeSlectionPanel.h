#pragma once
// The race's matchmaking screen in the main menu: the player's picture and name, and three
// opponent slots that shuffle random drivers' names and pictures until each settles on one. The
// game runs at half speed meanwhile. The drivers each slot lands on go into the progress record
// for the race; once the last slot to settle in scaled time (the third) has, normal speed comes
// back and a second later the loading screen starts the race scene.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class RaceModeSlectionPanel : public engine::Component {
 public:
  static constexpr float kShuffleTimeScale = 0.5f;
  // Seconds of scaled time each slot shuffles (3, 4.5 and 4 s of real time at half speed).
  static constexpr std::array<double, 3> kSlotSeconds = {1.5, 2.25, 2.0};
  static constexpr double kLoadingDelay = 1.0;  // seconds after the third slot settles
  static constexpr const char* kRaceScene = "RaceMode";

  std::vector<std::shared_ptr<engine::Sprite>> avatars;  // racer pictures, the race's own index space
  std::vector<std::string> names;                        // opponent names to draw from
  engine::Ref<engine::Image> myPlayerAvatar;
  engine::Ref<engine::Text> playerName;
  engine::Ref<engine::Image> Playe1Avatar, Player2Avatar, Player3Avatar;
  engine::Ref<engine::Text> Player1Name, Player2Name, Player3Name;
  engine::Ref<engine::GameObject> LoadingPanel;  // the loading screen (LoadingScreenManager)
  int settledSlots = 0;                          // read-out for scripts: slots that have stopped shuffling

  void OnEnable() override;
  void OnDisable() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine Shuffle(int slot);
  engine::Routine OpenLoadingScreen();
  void Draw(int slot);

  bool shuffling_ = false;  // the half speed is this panel's
};

}  // namespace game
