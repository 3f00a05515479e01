#include "game/modes/RouteLane.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/navigation/NavMesh.h"

namespace game {

namespace {

// The driver's right of travel along `d` (the axes are left-handed: travelling +x, the right is -z).
glm::vec3 RightOf(glm::vec3 d) {
  d.y = 0.0f;
  if (glm::length(d) < 1e-5f) return glm::vec3(0.0f);
  d = glm::normalize(d);
  return {d.z, 0.0f, -d.x};
}

bool SameBits(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(glm::vec3)) == 0);
}

}  // namespace

std::vector<glm::vec3> RouteLane::Points(const std::vector<glm::vec3>& corners, const engine::NavMesh& mesh) {
  return Build(corners, mesh, nullptr);
}

const std::vector<glm::vec3>& RouteLane::Line(const std::vector<glm::vec3>& corners, const engine::NavMesh& mesh) {
  if (drawn_ && mesh_ == &mesh && revision_ == mesh.revision() && SameBits(corners, corners_)) {
    asked_ = 0;
    return line_;
  }
  if (mesh_ != &mesh || revision_ != mesh.revision()) memo_ = {};
  // What the last line needed is kept for this one; what it does not need again goes after it.
  std::swap(memo_.lastEdges, memo_.edges);
  std::swap(memo_.lastSamples, memo_.samples);
  for (Asked* asked : {&memo_.edges, &memo_.samples}) {
    asked->keys.clear();
    asked->answers.clear();
    asked->known.clear();
  }
  memo_.asked = memo_.questions = 0;
  line_ = Build(corners, mesh, &memo_);
  corners_ = corners;
  mesh_ = &mesh;
  revision_ = mesh.revision();
  drawn_ = true;
  asked_ = memo_.asked;
  questions_ = memo_.questions;
  return line_;
}

std::vector<glm::vec3> RouteLane::Build(const std::vector<glm::vec3>& corners, const engine::NavMesh& mesh,
                                        Memo* memo) {
  // The mesh's answer to the question for point i of `points`, from the memo when the last line
  // asked it.
  size_t points = 0;
  auto ask = [memo, &points](Asked Memo::*now, Asked Memo::*last, size_t i, const Key& key, auto question) {
    if (memo == nullptr) return question();
    ++memo->questions;
    const Asked& before = memo->*last;
    const size_t j = i + before.keys.size();  // its place in the last line, plus `points`
    Answer answer;
    if (j >= points && before.known[j - points] && before.keys[j - points] == key) {
      answer = before.answers[j - points];
    } else {
      ++memo->asked;
      answer = question();
    }
    Asked& asked = memo->*now;
    asked.keys.resize(points);
    asked.answers.resize(points);
    asked.known.resize(points);
    asked.known[i] = true;
    asked.keys[i] = key;
    asked.answers[i] = answer;
    return answer;
  };
  auto keyOf = [](const glm::vec3& a, const glm::vec3& b) {
    return Key{{std::bit_cast<std::uint32_t>(a.x), std::bit_cast<std::uint32_t>(a.y), std::bit_cast<std::uint32_t>(a.z),
                std::bit_cast<std::uint32_t>(b.x), std::bit_cast<std::uint32_t>(b.y),
                std::bit_cast<std::uint32_t>(b.z)}};
  };

  std::vector<glm::vec3> dense;
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    const glm::vec3 a = corners[i], b = corners[i + 1];
    const int n = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / kStep)));
    for (int k = 0; k < n; ++k) dense.push_back(glm::mix(a, b, static_cast<float>(k) / static_cast<float>(n)));
  }
  if (!corners.empty()) dense.push_back(corners.back());
  if (dense.size() < 3) return dense;

  // How far right of each point the middle of the right-hand half lies: with L metres of road to
  // the left and R to the right, the half spans (R - L) / 2 .. R, its middle (3R - L) / 4.
  const size_t n = dense.size();
  points = n;
  std::vector<glm::vec3> right(n, glm::vec3(0.0f));
  std::vector<float> offset(n, 0.0f), room(n, 0.0f), leftRoom(n, 0.0f);
  for (size_t i = 1; i + 1 < n; ++i) {
    right[i] = RightOf(dense[i + 1] - dense[i - 1]);
    if (right[i] == glm::vec3(0.0f)) continue;
    const Answer edges = ask(&Memo::edges, &Memo::lastEdges, i, keyOf(dense[i], right[i]), [&] {
      const float toRight = mesh.DistanceToEdge(dense[i], right[i], kReach);
      const float toLeft = mesh.DistanceToEdge(dense[i], -right[i], kReach);
      return Answer{true, glm::vec3(toRight, toLeft, 0.0f)};
    });
    const float r = edges.value.x;
    const float l = edges.value.y;
    room[i] = std::max(0.0f, r - kEdgeMargin);
    leftRoom[i] = std::max(0.0f, l - kEdgeMargin);
    offset[i] = (3.0f * r - l) * 0.25f;
  }
  // Averaged along the way, so a side road opening up at a junction does not pull the line aside;
  // nothing at the two ends, where the line meets the bus and the stop.
  std::vector<float> smooth(n, 0.0f);
  for (size_t i = 1; i + 1 < n; ++i) {
    float sum = 0.0f;
    int count = 0;
    for (int k = -kSmoothing; k <= kSmoothing; ++k) {
      const auto j = static_cast<std::ptrdiff_t>(i) + k;
      if (j <= 0 || j + 1 >= static_cast<std::ptrdiff_t>(n)) continue;
      sum += offset[static_cast<size_t>(j)];
      ++count;
    }
    const float ends = std::min(1.0f, static_cast<float>(std::min(i, n - 1 - i)) / static_cast<float>(kSmoothing));
    smooth[i] = count > 0 ? ends * sum / static_cast<float>(count) : 0.0f;
    smooth[i] = std::clamp(smooth[i], -leftRoom[i], room[i]);
  }
  std::vector<glm::vec3> lane(dense);
  for (size_t i = 1; i + 1 < n; ++i) {
    const glm::vec3 q = dense[i] + right[i] * smooth[i];
    const Answer sample = ask(&Memo::samples, &Memo::lastSamples, i, keyOf(q, glm::vec3(0.0f)), [&] {
      engine::NavMeshHit hit;
      const bool found = mesh.SamplePosition(q, hit, 1.0f);
      return Answer{found, found ? hit.position : glm::vec3(0.0f)};
    });
    if (sample.found) lane[i] = sample.value;
  }
  // Thinned: a point on the straight line between the points kept either side of it goes.
  std::vector<glm::vec3> out{lane.front()};
  for (size_t i = 1; i + 1 < n; ++i) {
    const glm::vec3 a = out.back(), b = lane[i + 1], p = lane[i];
    const glm::vec3 ab = b - a;
    const float t = glm::dot(ab, ab) > 1e-6f ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
    if (glm::distance(p, a + ab * t) > kFlat) out.push_back(p);
  }
  out.push_back(lane.back());
  return out;
}

}  // namespace game
