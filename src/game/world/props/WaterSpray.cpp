/*
 * Places every child drop each frame from the game clock and its index alone, so drops carry no
 * state between frames.
 */
#include "game/world/props/WaterSpray.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace game {

void WaterSpray::Update() {
  const int drops = transform().childCount();
  // Also keeps the division by height below valid.
  if (drops == 0 || height <= 0.0f) return;
  // Counted in whole falls: 6 m/s over 3 m gives 2 after one second.
  const auto fallen = static_cast<float>(time().time()) * speed / height;
  for (int i = 0; i < drops; ++i) {
    // The golden ratio spreads the drops' starts and sides evenly without a random source.
    const float offset = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
    // Fraction of the current fall, 0 at the top: 2.0 + 0.618 gives 0.618.
    const float phase = fallen + offset - std::floor(fallen + offset);
    // Runs from -1 to 1.
    const float side = std::fmod(static_cast<float>(i) * 0.381966f, 1.0f) * 2.0f - 1.0f;
    const glm::vec3 reach = spread * (phase * side);
    transform().GetChild(i).SetLocalPosition({reach.x, -phase * height, reach.z * (i % 2 == 0 ? 1.0f : -1.0f)});
  }
}

void WaterSpray::Register(engine::Registry& registry) {
  registry.Add<WaterSpray>("WaterSpray")
      .Field("height", &WaterSpray::height)
      .Field("speed", &WaterSpray::speed)
      .Field("spread", &WaterSpray::spread);
}

}  // namespace game
