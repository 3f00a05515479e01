#include "game/art/TruckCrane.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/meshkit/Primitives.h"
#include "game/art/Palette.h"

namespace game::art {

using namespace engine::meshkit;
using P = TruckCranePivots;

namespace {

const glm::vec3 kAcross{0.0f, 0.0f, 1.0f};

// A telescopic section: a box along +x from `back` to `front` (metres from its pivot) round the
// boom's line, with a darker band at its mouth where the next section comes out.
void Section(MeshBuilder& b, float pivotX, float back, float front, float height, float width) {
  const float length = front - back;
  b.Append(BevelledBox({length, height, width}, 0.04f), At({pivotX + back + length * 0.5f, P::kBoomY, 0}),
           palette::kCraneYellow);
  b.Append(Box({0.12f, height + 0.04f, width + 0.04f}), At({pivotX + front - 0.06f, P::kBoomY, 0}), palette::kTrim);
}

}  // namespace

MeshModel TruckCrane() {
  MeshModel model{"TruckCrane", {}};

  MeshBuilder base;
  base.Append(BevelledBox({10.0f, 0.5f, 2.4f}, 0.06f), At({0, 1.0f, 0}), palette::kTrim);
  base.Append(BevelledBox({7.0f, 0.3f, 2.5f}, 0.05f), At({-1.2f, 1.4f, 0}), palette::kCraneYellow);
  base.Append(BevelledBox({1.9f, 1.8f, 2.4f}, 0.12f), At({4.0f, 2.05f, 0}), palette::kCraneYellow);
  base.Append(Box({0.04f, 0.8f, 2.1f}), At({4.96f, 2.4f, 0}), palette::kGlass);
  for (float z : {-1.21f, 1.21f}) base.Append(Box({1.2f, 0.7f, 0.04f}), At({4.1f, 2.4f, z}), palette::kGlass);
  for (float x : {-3.4f, -2.1f, 1.6f, 3.6f})
    for (float z : {-1.05f, 1.05f})
      base.Append(Cylinder(0.55f, 0.4f, 14), AtTurned({x, 0.55f, z}, glm::half_pi<float>(), {1, 0, 0}), palette::kTyre);
  // The outrigger beams the feet hang from, out to either side behind the rear axle.
  base.Append(Box({0.3f, 0.3f, 3.5f}), At({P::kFootX, 1.15f, 0}), palette::kTrim);
  model.AddPart("Base", base, glm::vec3(0.0f));

  for (float side : {1.0f, -1.0f}) {
    MeshBuilder foot;
    const glm::vec3 pivot{P::kFootX, P::kFootY, side * P::kFootZ};
    foot.Append(Cylinder(0.12f, 1.0f, 10), At(pivot + glm::vec3(0, 0.5f, 0)), palette::kMetal);
    foot.Append(BevelledBox({0.7f, 0.08f, 0.7f}, 0.02f), At(pivot + glm::vec3(0, -0.04f, 0)), palette::kTrim);
    model.AddPart(side > 0 ? "Foot1" : "Foot2", foot, pivot);
  }

  MeshBuilder body;
  const glm::vec3 bodyPivot{P::kBodyX, P::kBodyY, 0};
  body.Append(Cylinder(1.1f, 0.3f, 18), At(bodyPivot + glm::vec3(0, 0.15f, 0)), palette::kTrim);
  body.Append(BevelledBox({2.8f, 0.5f, 2.2f}, 0.06f), At(bodyPivot + glm::vec3(-0.4f, 0.55f, 0)),
              palette::kCraneYellow);
  body.Append(BevelledBox({1.3f, 1.4f, 0.9f}, 0.1f), At(bodyPivot + glm::vec3(0.5f, 1.5f, -0.75f)),
              palette::kCraneYellow);
  body.Append(Box({0.04f, 0.8f, 0.8f}), At(bodyPivot + glm::vec3(1.16f, 1.65f, -0.75f)), palette::kGlass);
  body.Append(BevelledBox({1.2f, 1.1f, 2.2f}, 0.08f), At(bodyPivot + glm::vec3(-1.5f, 1.3f, 0)), palette::kTrim);
  for (float z : {-0.55f, 0.55f})
    body.Append(Box({1.2f, 1.2f, 0.12f}), At({P::kBodyX, P::kBoomY - 0.3f, z}), palette::kCraneYellow);
  model.AddPart("Body", body, bodyPivot);

  // The boom and its sections at rest: flat along +x from the boom's foot, all sections in.
  const float boomX = P::kBodyX;
  MeshBuilder boom;
  Section(boom, boomX, -0.5f, 7.0f, 0.9f, 0.8f);
  boom.Append(Cylinder(0.2f, 1.0f, 10), AtTurned({boomX, P::kBoomY, 0}, glm::half_pi<float>(), kAcross),
              palette::kMetal);
  model.AddPart("Boom", boom, {boomX, P::kBoomY, 0});

  const float x2 = boomX + P::kSection2, x3 = x2 + P::kSection3, x4 = x3 + P::kSection4;
  MeshBuilder s2, s3, s4;
  Section(s2, x2, -5.0f, 3.0f, 0.72f, 0.64f);
  model.AddPart("Section2", s2, {x2, P::kBoomY, 0});
  Section(s3, x3, -5.8f, 3.0f, 0.56f, 0.5f);
  model.AddPart("Section3", s3, {x3, P::kBoomY, 0});
  Section(s4, x4, -5.5f, 3.3f, 0.42f, 0.36f);
  s4.Append(Cylinder(0.32f, 0.3f, 14), AtTurned({x4 + P::kTip, P::kBoomY - 0.05f, 0}, glm::half_pi<float>(), {1, 0, 0}),
            palette::kTrim);
  model.AddPart("Section4", s4, {x4, P::kBoomY, 0});

  // The hook block hangs by its eye at the pivot.
  MeshBuilder hook;
  hook.Append(BevelledBox({0.5f, 0.55f, 0.35f}, 0.05f), At({0, -0.3f, 0}), palette::kCraneYellow);
  hook.Append(Cylinder(0.06f, 0.35f, 8), At({0, -0.75f, 0}), palette::kMetal);
  hook.Append(Box({0.35f, 0.08f, 0.08f}), At({0.12f, -0.95f, 0}), palette::kMetal);
  hook.Append(Box({0.08f, 0.2f, 0.08f}), At({0.28f, -0.86f, 0}), palette::kMetal);
  model.AddPart("Hook", hook, glm::vec3(0.0f));

  // The open steel skip the rocks are dropped into, 5 m square, standing on its pivot.
  MeshBuilder skip;
  skip.Append(Box({5.0f, 0.2f, 5.0f}), At({0, 0.1f, 0}), palette::kTrim);
  for (float side : {-1.0f, 1.0f}) {
    skip.Append(Box({5.0f, 1.4f, 0.15f}), At({0, 0.7f, side * 2.45f}), palette::kSignBlue);
    skip.Append(Box({0.15f, 1.4f, 5.0f}), At({side * 2.45f, 0.7f, 0}), palette::kSignBlue);
  }
  model.AddPart("Skip", skip, glm::vec3(0.0f));
  return model;
}

}  // namespace game::art
