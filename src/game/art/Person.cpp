/*
 * Assembles a person from simple solids as separate named parts. Shapes are placed at their height
 * above the ground, and AddPart receives the joint each part turns about. Shoulder and hip heights
 * are shared constants, so limbs and pivots move together.
 */
#include "game/art/Person.h"

#include "engine/render/meshkit/Primitives.h"
#include "game/art/Palette.h"

namespace game::art {

using namespace engine::meshkit;
using engine::Mesh;

namespace {

constexpr float kShoulderHeight = 1.44f;
constexpr float kHipHeight = 0.92f;
const glm::vec4 kTrousers{0.20f, 0.22f, 0.32f, 1.0f};

}  // namespace

MeshModel Person(const glm::vec4& clothing) {
  MeshModel model{"Person", {}};
  MeshBuilder head;
  head.Append(Sphere(0.12f, 8, 6), At({0, 1.62f, 0}), palette::kSkin);
  model.AddPart("Head", head, {0, 1.62f, 0});

  MeshBuilder torso;
  torso.Append(BevelledBox({0.40f, 0.56f, 0.22f}, 0.05f), At({0, 1.21f, 0}), clothing);
  model.AddPart("Torso", torso, {0, kHipHeight, 0});

  // Limbs hang from their pivots; a capsule of length L and radius r spans L + 2r.
  for (float side : {-1.0f, 1.0f}) {
    MeshBuilder arm;
    const glm::vec3 shoulder{side * 0.26f, kShoulderHeight, 0};
    // The capsule is 0.61 m long and centred 0.30 m below the shoulder, so it ends near 0.83 m,
    // where the hand's sphere overlaps it.
    arm.Append(Capsule(0.055f, 0.50f, 6, 4), At(shoulder + glm::vec3(0, -0.30f, 0)), clothing);
    arm.Append(Sphere(0.05f, 6, 4), At(shoulder + glm::vec3(0, -0.63f, 0)), palette::kSkin);
    model.AddPart(side < 0 ? "ArmLeft" : "ArmRight", arm, shoulder);

    MeshBuilder leg;
    const glm::vec3 hip{side * 0.10f, kHipHeight, 0};
    // Subtracting both end radii makes the leg exactly hip height: 0.77 + 0.15 = 0.92 m, from the
    // ground to the hip.
    leg.Append(Capsule(0.075f, kHipHeight - 0.15f, 6, 4), At({hip.x, kHipHeight * 0.5f, 0}), kTrousers);
    model.AddPart(side < 0 ? "LegLeft" : "LegRight", leg, hip);
  }
  return model;
}

}  // namespace game::art
