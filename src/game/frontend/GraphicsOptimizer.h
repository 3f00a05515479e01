#pragma once
// Picks the rendering quality and the resolution from the device's memory when its scene starts:
// small devices render fewer pixels, mid-range ones a little fewer, large ones at full size.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class GraphicsOptimizer : public engine::Component {
 public:
  // What a device gets: an index into the engine's quality presets and a resolution factor.
  struct Choice {
    int qualityLevel = 5;
    float resolutionScale = 1.0f;
  };

  // Bounds in megabytes of system memory, inclusive.
  int lowEndDeviceRAM = 1500;
  int midLevelDeviceRAMMin = 2000;
  int midLevelDeviceRAMMax = 3000;
  int highEndDeviceRAMMin = 4000;
  int highEndDeviceRAMMax = 8000;
  float lowEndDeviceResolutionScale = 0.75f;
  float midLevelDeviceResolutionScale = 0.85f;
  float highEndDeviceResolutionScale = 1.0f;

  // The resolution last applied, in pixels (0 before the scene starts).
  int appliedWidth = 0;
  int appliedHeight = 0;

  void Start() override;

  // The choice for `memoryMB` megabytes: low end, mid range and high end tested in that order; a
  // device in none of the ranges (between them or above the high end) gets level 5 at full size.
  Choice ChoiceFor(int memoryMB) const;
  // Applies the choice for the device's memory to the device's quality level and resolution scale.
  void Apply();

  static void Register(engine::Registry& registry);
};

}  // namespace game
