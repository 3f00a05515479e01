#pragma once
// The look of the world around a level: the sky's colours, the fog that hides the far end of the
// roads, and the ambient light that fills shadows. A scene holds one per environment (green
// countryside, snow, desert city) and switches them by activating their objects; the renderer
// uses the enabled one of the highest priority (the first of them in the scene on a tie), or the
// countryside look when there is none. A mode's environment outranks the scene's own that way
// without switching it off.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Registry;
class World;

enum class EnvironmentPreset { Countryside = 0, Snow = 1, DesertCity = 2 };

// How the roads look under the weather. ByPreset: snowy in the snow environment, dry elsewhere.
enum class RoadSurface { ByPreset = 0, Dry = 1, Wet = 2, Snowy = 3 };

class Environment : public Component {
 public:
  EnvironmentPreset preset = EnvironmentPreset::Countryside;
  glm::vec4 skyTopColor{0.36f, 0.58f, 0.86f, 1.0f};
  glm::vec4 skyHorizonColor{0.78f, 0.88f, 0.96f, 1.0f};
  glm::vec4 groundColor{0.42f, 0.52f, 0.34f, 1.0f};  // below the horizon, where no mesh covers
  glm::vec4 fogColor{0.78f, 0.86f, 0.92f, 1.0f};
  float fogStart = 120.0f;  // metres from the camera where fog begins
  float fogEnd = 600.0f;    // metres where it hides everything
  glm::vec4 ambientColor{0.42f, 0.45f, 0.52f, 1.0f};
  RoadSurface roadSurface = RoadSurface::ByPreset;  // read by the roads as they are built
  int priority = 0;                                 // the highest enabled one is the world's look

  // The environment the world shows now, or nullptr for the default look.
  static const Environment* Current(const World& world);
  // The same with `leaving` left out: the look the world falls back to as it goes.
  static const Environment* Current(const World& world, const Environment* leaving);

  // The road look this environment gives: roadSurface, or the preset's for ByPreset.
  RoadSurface roadLook() const;

  // The roads built in another look are built again in the world's look now (RoadRenderer).
  void OnEnable() override;
  void OnDisable() override;

  // Sets every colour and distance above to the look of `look`.
  void ApplyPreset(EnvironmentPreset look);

  static void Register(Registry& registry);
};

}  // namespace engine
