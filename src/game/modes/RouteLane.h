#pragma once
// The route line as the bus drives it: the navigation path's corners run along the inside of every
// bend and across the whole carriageway; drawn for the driver, the line keeps to the right-hand
// half of the road (traffic keeps right), in the middle of it, where the mesh tells the road's
// width, and comes back to the path at its two ends (the bus, the stop).

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {
class NavMesh;
}

namespace game {

class RouteLane {
 public:
  static constexpr float kStep = 4.0f;         // metres between the line's points before thinning
  static constexpr float kReach = 12.0f;       // metres looked across the road to each side
  static constexpr float kEdgeMargin = 0.75f;  // metres kept from the mesh's edge
  static constexpr int kSmoothing = 4;         // points either side each offset is averaged over
  static constexpr float kFlat = 0.1f;         // metres: a point this close to its neighbours' line goes

  // The line's points for a path with these corners on `mesh`, every point asked of the mesh.
  static std::vector<glm::vec3> Points(const std::vector<glm::vec3>& corners, const engine::NavMesh& mesh);

  // The same line for a path redrawn again and again: what the mesh answered for the last path is
  // kept, so only the stretch that changed since (the one the bus drives on) is asked again, and
  // the same corners give the last line back at once.
  const std::vector<glm::vec3>& Line(const std::vector<glm::vec3>& corners, const engine::NavMesh& mesh);
  // Of the mesh questions the last Line needed, how many went to the mesh.
  int asked() const { return asked_; }
  int questions() const { return questions_; }

 private:
  // A question's inputs, bit for bit: the same bits give the same answer.
  struct Key {
    std::array<std::uint32_t, 6> bits{};
    bool operator==(const Key&) const = default;
  };
  struct Answer {
    bool found = false;
    glm::vec3 value{0.0f};  // edges: (right, left, 0); samples: the point on the mesh
  };
  // The questions asked for each point of a line, by the point's place in it.
  struct Asked {
    std::vector<Key> keys;
    std::vector<Answer> answers;
    std::vector<bool> known;  // points without a question (the ends, a standstill) have none
  };
  // The last line's questions and this one's. A path that changed near the bus keeps its far end,
  // so point i of this line is matched with the point as far from the last line's end.
  struct Memo {
    Asked lastEdges, edges, lastSamples, samples;
    int asked = 0, questions = 0;
  };

  static std::vector<glm::vec3> Build(const std::vector<glm::vec3>& corners, const engine::NavMesh& mesh, Memo* memo);

  Memo memo_;
  std::vector<glm::vec3> corners_;
  std::vector<glm::vec3> line_;
  const engine::NavMesh* mesh_ = nullptr;
  std::uint64_t revision_ = 0;
  bool drawn_ = false;
  int asked_ = 0;
  int questions_ = 0;
};

}  // namespace game
