#include "packages/fader/ScreenFader.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace fader {

engine::Ref<ScreenFader> ScreenFader::Instance;

void ScreenFader::Awake() {
  if (Instance && Instance.Get() != this) {
    world().Destroy(gameObject());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(gameObject());
  SetAlpha(0.0f);
}

void ScreenFader::FadeOutLoadFadeIn(const std::string& scene, float fadeOut, float fadeIn) {
  if (queue_.empty()) phase_ = Phase::Out;
  queue_.push_back({scene, std::max(0.0f, fadeOut), std::max(0.0f, fadeIn)});
}

// A zero-length fade jumps at once; the load is asked for in a frame of its own so that the dark
// screen is drawn before the new scene replaces the old.
void ScreenFader::Update() {
  if (queue_.empty()) return;
  Sequence& current = queue_.front();
  const float step = time().unscaledDeltaTime();
  switch (phase_) {
    case Phase::Out:
      SetAlpha(current.fadeOut > 0.0f ? alpha_ + step / current.fadeOut : 1.0f);
      if (alpha_ >= 1.0f) phase_ = Phase::Load;
      break;
    case Phase::Load:
      engine().scenes().LoadScene(current.scene);
      phase_ = Phase::In;
      break;
    case Phase::In:
      SetAlpha(current.fadeIn > 0.0f ? alpha_ - step / current.fadeIn : 0.0f);
      if (alpha_ <= 0.0f) {
        queue_.pop_front();
        phase_ = Phase::Out;
      }
      break;
  }
}

void ScreenFader::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
  if (!curtain) return;
  curtain->color.a = alpha_;
  // A clear curtain must not swallow the player's touches.
  curtain->raycastTarget = alpha_ > 0.0f;
  curtain->gameObject().SetActive(alpha_ > 0.0f);
}

void ScreenFader::Register(engine::Registry& registry) {
  registry.Add<ScreenFader>("ScreenFader").Field("curtain", &ScreenFader::curtain);
}

}  // namespace fader
