#include "app/autoplay/NavigationRoute.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavMesh.h"

namespace app {

namespace {

constexpr int kEasePasses = 6;

bool OnMesh(const engine::NavMesh* mesh, const glm::vec3& from, const glm::vec3& to) {
  return mesh == nullptr || mesh->SegmentOnMesh(from, to);
}

}  // namespace

std::vector<glm::vec3> NavigationRoute::Waypoints(const std::vector<glm::vec3>& corners, const engine::NavMesh* mesh) {
  std::vector<glm::vec3> dense;
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    const glm::vec3 a = corners[i], b = corners[i + 1];
    const int n = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / kStep)));
    for (int k = 0; k < n; ++k) dense.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
  }
  if (!corners.empty()) dense.push_back(corners.back());
  if (dense.size() < 3) return dense;

  // To the right of the way travelled (the axes are left-handed: travelling +x, the right is -z),
  // the ends stay where they are: the bus's start and the dock.
  std::vector<glm::vec3> kept = dense;
  for (size_t i = 1; i + 1 < dense.size(); ++i) {
    glm::vec3 d = dense[i + 1] - dense[i - 1];
    d.y = 0.0f;
    if (glm::length(d) < 1e-4f) continue;
    d = glm::normalize(d);
    const glm::vec3 right(d.z, 0.0f, -d.x);
    for (float o = kKeepRight; o > 0.0f; o -= 0.5f) {
      const glm::vec3 q = dense[i] + right * o;
      if (OnMesh(mesh, dense[i], q)) {
        kept[i] = q;
        break;
      }
    }
  }
  // Eased: each inner point moves toward its neighbours' middle while the way stays on the road.
  for (int pass = 0; pass < kEasePasses; ++pass) {
    std::vector<glm::vec3> next = kept;
    for (size_t i = 1; i + 1 < kept.size(); ++i) {
      const glm::vec3 q = (kept[i - 1] + kept[i] * 2.0f + kept[i + 1]) * 0.25f;
      if (OnMesh(mesh, kept[i - 1], q) && OnMesh(mesh, q, kept[i + 1])) next[i] = q;
    }
    kept.swap(next);
  }
  return kept;
}

}  // namespace app
