#pragma once
// A full-screen fade between scenes: darken the screen, load a scene by name, brighten it again.
// The fader's object survives scene loads, so the fade-in plays over the new scene. Sequences
// queue: a second request waits for the first to finish. The fade runs in real time, so a paused
// game (time scale 0) still changes scenes.

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace engine {
class Registry;
}

namespace fader {

class ScreenFader : public engine::Component {
 public:
  // The fader of the running game; the first one woken keeps the place, later copies remove
  // themselves (each scene may carry one so that it also starts on its own).
  static engine::Ref<ScreenFader> Instance;

  engine::Ref<engine::Image> curtain;  // full-screen image whose alpha is the fade (0 clear, 1 dark)

  void Awake() override;
  void Update() override;

  // Queues: fade out over `fadeOut` seconds, load `scene`, fade in over `fadeIn` seconds.
  void FadeOutLoadFadeIn(const std::string& scene, float fadeOut, float fadeIn);
  // How dark the screen is now, 0..1.
  float alpha() const { return alpha_; }
  bool busy() const { return !queue_.empty(); }

  static void Register(engine::Registry& registry);

 private:
  struct Sequence {
    std::string scene;
    float fadeOut = 0.0f;
    float fadeIn = 0.0f;
  };
  enum class Phase { Out, Load, In };

  void SetAlpha(float alpha);

  std::deque<Sequence> queue_;
  Phase phase_ = Phase::Out;
  float alpha_ = 0.0f;
};

}  // namespace fader
