#include "engine/animation/Animation.h"
#include "engine/animation/AnimationCodecs.h"
#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"
#include "engine/scene/EngineComponents.h"

namespace engine {

void RegisterAnimationComponents(Registry& registry) {
  registry.Add<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("updateMode", &Animator::updateMode)  // 0 scaled time, 1 real time
      .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
      .Op("SetTrigger", &Animator::SetTrigger)
      .Op("ResetTrigger", &Animator::ResetTrigger)
      .Op("SetBool", &Animator::SetBool)
      .Op("SetInteger", &Animator::SetInteger)
      .Op("SetFloat", &Animator::SetFloat)
      .Op("Play", &Animator::Play);

  registry.Add<Animation>("Animation")
      .Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Op("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play))
      .Op("Stop", std::function<void(Animation&)>([](Animation& a) { a.Stop(); }))
      .Op("Sample", &Animation::Sample);
}

}  // namespace engine
