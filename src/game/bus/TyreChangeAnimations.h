#pragma once
// The clips and animator controllers of the tyre change, built in code: the jack sliding under the
// bus, its head rising (scrubbed by the lift), the handle's pump, the drill spinning, the flat tyre
// coming off and the spare going on. The tyre clips end with the events the bus waits for
// (FlatTireDone, StupinyTireDone), sent to the tyre's own object (TyreClipEvents passes them on).
// Each clip moves a child of the animated object ("Body", "Body/Head", "Tyre", "Drill"), so the
// prop's own object keeps the place the scene gives it.

#include <memory>

namespace engine {
class AnimationLibrary;
}

namespace game {

class TyreChangeAnimations {
 public:
  static constexpr const char* kJackPlace = "JackPlace";    // controller on the jack
  static constexpr const char* kJackLift = "JackLift";      // clip of the jack's Animation
  static constexpr const char* kJackHandle = "JackHandle";  // controller on the handle; trigger "Move"
  static constexpr const char* kScrewDrill = "ScrewDrill";  // controller on the drill
  static constexpr const char* kTyreOff = "TyreOff";        // controller on the flat tyre
  static constexpr const char* kTyreOn = "TyreOn";          // controller on the spare
  static constexpr float kLiftMetres = 0.3f;                // the jack head's travel
  static constexpr float kTyreOffSeconds = 1.6f;
  static constexpr float kTyreOnSeconds = 1.6f;

  // Adds the clips and controllers to `library`, replacing earlier ones of the same names.
  static void AddTo(engine::AnimationLibrary& library);
};

}  // namespace game
