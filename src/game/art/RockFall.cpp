#include "game/art/RockFall.h"

#include "engine/render/meshkit/Primitives.h"
#include "game/art/Palette.h"

namespace game::art {

using namespace engine::meshkit;

engine::Mesh ScreeSlope() {
  MeshBuilder b;
  const glm::vec4 earth{0.50f, 0.43f, 0.34f, 1.0f};
  const glm::vec4 scree{0.60f, 0.57f, 0.52f, 1.0f};
  // Side view (z, y): the slope rises 10.6 m over 26.5 m (about 22 degrees) to a shelf at the top.
  b.Append(Prism({{-13.5f, 0.0f}, {20.0f, 0.0f}, {20.0f, 10.6f}, {13.0f, 10.6f}}, 30.0f), At({0, 0, 0}), earth);
  // Loose stones half sunk in the surface, in a fixed scatter so every build looks the same.
  const float spots[][3] = {{-11, -9, 0.5f}, {-6, 4, 0.7f},  {-2, -3, 0.4f}, {3, 8, 0.6f},
                            {8, -6, 0.8f},   {12, 2, 0.5f},  {-9, 10, 0.6f}, {5, -11, 0.5f},
                            {0, 11, 0.4f},   {10, 11, 0.7f}, {-13, 1, 0.4f}, {7, 3, 0.3f}};
  for (const auto& s : spots) {
    const float y = (s[1] + 13.5f) * 0.4f;
    b.Append(BevelledBox({s[2] * 2.0f, s[2], s[2] * 1.6f}, 0.08f), At({s[0], y + s[2] * 0.2f, s[1]}), scree);
  }
  return b.Build("ScreeSlope");
}

}  // namespace game::art
