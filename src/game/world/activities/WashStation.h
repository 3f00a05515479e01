#pragma once
// A manual wash bay: while the wash button is held the gantry travels along the parked bus taking
// the dirt off (20 s of holding), then comes back polishing it (19 s), and the bus is let go with
// "BUS WASHING HAS BEEN DONE NOW YOU CAN MOVE FORWARD". Releasing the button freezes the gantry
// where it is. The gantry is a clip scrubbed by `currentValue`.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animation;
class AudioSource;
class Registry;
}  // namespace engine

namespace game {

class WashStation : public engine::Component {
 public:
  static constexpr float kTravelPerSecond = 0.05f;  // of the bay's length, each way
  static constexpr float kDirtPerSecond = 0.025f;
  static constexpr float kShinePerSecond = 0.015f;
  static constexpr float kHomeValue = 0.05f;  // the gantry is back below this

  std::string animName;
  engine::Ref<engine::Animation> anim;
  float currentValue = 0.0f;  // gantry position, 0 start to 1 far end
  bool LeftSide = false;      // the outward pass is done
  bool oneTime = false;       // the wash is done
  float dirtAmount = 0.5f;    // written to the bus body's "_DirtAmount"
  float shine = 0.0f;         // written to its "_Shine"
  engine::Ref<engine::GameObject> WashingParticle;
  engine::Ref<engine::AudioSource> washingSound;

  void Start() override;
  void Update() override;

  // One frame of washing.
  void Wash();
  void LeftSideWashing();
  void RightSideWashing();
  // Lets the bus go.
  void WashingDone();

  static void Register(engine::Registry& registry);

 private:
  engine::Routine StartClip();
  void SetBodyFloat(const char* property, float value);
  void PoseGantry();
};

}  // namespace game
