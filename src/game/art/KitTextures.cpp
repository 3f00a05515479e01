/*
 * Paints the falling water texture pixel by pixel and registers it together with the countryside's
 * textures.
 */
#include "game/art/KitTextures.h"

#include <cmath>
#include <cstdint>

#include "engine/assets/Assets.h"
#include "game/art/Countryside.h"

namespace game::art {

std::shared_ptr<engine::Texture> WaterStreaks() {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = "WaterStreaks";
  texture->width = 32;
  texture->height = 64;
  texture->rgba.resize(static_cast<size_t>(texture->width * texture->height * 4));
  const float tau = 6.2831853f;
  for (int y = 0; y < texture->height; ++y) {
    for (int x = 0; x < texture->width; ++x) {
      // Dividing by the width, not width - 1, keeps u below 1, so the last column doesn't repeat
      // the first when tiled.
      const float u = static_cast<float>(x) / static_cast<float>(texture->width);
      const float v = static_cast<float>(y) / static_cast<float>(texture->height);
      // Three streams across, each broken into falling gouts: whole periods, so the tile repeats.
      const float stream = 0.5f + 0.5f * std::cos(tau * 3.0f * u);
      const float gouts = 0.5f + 0.5f * std::sin(tau * (4.0f * v + 2.0f * u));
      // Ranges from 0 to 1, which keeps the bytes below in range: red peaks at 200 + 55 = 255, and
      // alpha runs from 30 between streams to 230 in a full gout.
      const float water = std::pow(stream, 3.0f) * (0.35f + 0.65f * gouts);
      std::uint8_t* px = &texture->rgba[static_cast<size_t>((y * texture->width + x) * 4)];
      px[0] = static_cast<std::uint8_t>(200 + 55 * water);
      px[1] = static_cast<std::uint8_t>(225 + 30 * water);
      px[2] = 255;
      px[3] = static_cast<std::uint8_t>(30 + 200 * water);
    }
  }
  return texture;
}

void RegisterKitTextures(engine::Assets& assets) {
  assets.Add(WaterStreaks());
  RegisterCountrysideTextures(assets);
}

}  // namespace game::art
