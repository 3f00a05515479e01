#pragma once
// The rock fall: rocks tumble down onto the road in front of the held bus while the traffic is
// gone; 10 seconds in, the rolling rocks give way to the ones lying on the road, the driving
// camera comes back with the new objective, and the crane activity is armed to clear them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class StoneCutScene : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static constexpr float kFallSeconds = 10.0f;  // from the start to AccidentHappen

  std::vector<ObjectRef> MovingStones;  // the rolling rocks
  std::vector<ObjectRef> RoadStones;    // the rocks lying on the road afterwards
  ObjectRef VehicleCamera;
  ObjectRef CutSceneCam;
  std::shared_ptr<engine::AudioClip> firstStoneClip;
  std::shared_ptr<engine::AudioClip> secondStoneSound;
  std::string ObjectiveText;

  void Start() override;
  // The rocks have come down: see the file's comment.
  void AccidentHappen();
  // Calls `callback` once `clip`'s length has passed (it does not play the clip).
  void PlaySoundWithCallback(std::shared_ptr<engine::AudioClip> clip, std::function<void()> callback);
  void PlaySecondClip();

  static void Register(engine::Registry& registry);

 private:
  engine::Routine AfterClip(float seconds, std::function<void()> callback);
};

}  // namespace game
