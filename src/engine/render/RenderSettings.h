#pragma once
// How much the renderer spends on a frame, from the device's quality level and resolution scale:
// the share of the window the 3D view is drawn at, the sun's shadow map, and how far the view
// reaches. The game only sets the device's values; every frame carries the settings they give.

namespace engine {

struct RenderSettings {
  static constexpr int kLow = 0;
  static constexpr int kMedium = 1;
  static constexpr int kHigh = 2;

  float resolutionScale = 1.0f;  // share of the window's width and height the 3D view is drawn at, 0.25..1
  int shadowMapSize = 2048;      // texels along a side of the sun's shadow map; 0 draws no sun shadows
  // Metres the view reaches: the cameras' far clip is cut to it and the fog closes in before it.
  // 0 leaves the cameras' far clip and the environment's fog as they are.
  float drawDistance = 0.0f;

  // The settings of quality level `level` (0 low, 1 medium, 2 high; a level past 2, as the presets
  // of bigger devices number them, draws as high, one below 0 as low) at `resolutionScale`.
  static RenderSettings ForQuality(int level, float resolutionScale);
};

}  // namespace engine
