/*
 * Builds the two animals from simple solids placed in model space, in metres. Trunk, neck, head
 * and tail go into one builder and become a single rigid part; AddLegs then adds each leg as a
 * part of its own, so it can swing alone. The solids are not joined but pushed into one another,
 * so moving or resizing one means checking that it still overlaps its neighbours.
 */
#include "game/art/Animals.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/meshkit/Primitives.h"
#include "game/art/Palette.h"

namespace game::art {

using namespace engine::meshkit;

namespace {

const glm::vec4 kHoof{0.16f, 0.13f, 0.11f, 1.0f};
const glm::vec4 kPatch{0.14f, 0.12f, 0.11f, 1.0f};
const glm::vec4 kHorn{0.90f, 0.86f, 0.74f, 1.0f};
const glm::vec4 kCamelCoat{0.80f, 0.64f, 0.40f, 1.0f};
const glm::vec4 kEye{0.05f, 0.05f, 0.05f, 1.0f};

// Four legs hanging from hips at `hipHeight`, `halfWidth` to each side and `front`/`back` along z.
void AddLegs(MeshModel& model, float hipHeight, float halfWidth, float front, float back, float radius,
             const glm::vec4& coat) {
  const struct {
    const char* name;
    float x, z;
  } legs[] = {{"LegFrontLeft", halfWidth, front},
              {"LegFrontRight", -halfWidth, front},
              {"LegBackLeft", halfWidth, back},
              {"LegBackRight", -halfWidth, back}};
  for (const auto& leg : legs) {
    MeshBuilder b;
    const glm::vec3 hip{leg.x, hipHeight, leg.z};
    // The straight length leaves room for two round ends and the 0.08 hoof. For the cow that is
    // 0.78 - 0.15 - 0.08 = 0.55, centred at 0.43, so the leg runs from 0.08 up to the hip at 0.78.
    b.Append(Capsule(radius, hipHeight - 2.0f * radius - 0.08f, 6, 3), At({leg.x, hipHeight * 0.5f + 0.04f, leg.z}),
             coat);
    b.Append(Cylinder(radius * 1.1f, 0.08f, 6), At({leg.x, 0.04f, leg.z}), kHoof);
    // The vertices stay in model space; the hip is passed as the pivot, so it must match the top
    // of the leg.
    model.AddPart(leg.name, b, hip);
  }
}

}  // namespace

MeshModel Cow(const glm::vec4& coat) {
  MeshModel model{"Cow", {}};
  MeshBuilder body;
  body.Append(BevelledBox({0.70f, 0.72f, 1.70f}, 0.10f), At({0, 1.06f, 0}), coat);
  body.Append(Box({0.72f, 0.36f, 0.50f}), At({0.01f, 1.12f, -0.30f}), kPatch);
  // Patches are boxes sunk into the trunk and show where they break its surface: this one reaches
  // x = -0.38 and y = 1.43, against the trunk's -0.35 and 1.42.
  body.Append(Box({0.40f, 0.30f, 0.40f}), At({-0.18f, 1.28f, 0.42f}), kPatch);
  // Neck and head, lowered a little as a grazing animal carries it.
  body.Append(BevelledBox({0.40f, 0.44f, 0.40f}, 0.06f), At({0, 1.20f, 0.95f}), coat);
  body.Append(BevelledBox({0.36f, 0.40f, 0.50f}, 0.08f), At({0, 1.14f, 1.30f}), coat);
  body.Append(BevelledBox({0.30f, 0.20f, 0.16f}, 0.04f), At({0, 1.02f, 1.56f}), palette::kSkin);
  for (float side : {-1.0f, 1.0f}) {
    // The angle changes sign with the side, so both horns lean outward, about 57 degrees from
    // upright.
    body.Append(Cone(0.04f, 0.22f, 6), AtTurned({side * 0.22f, 1.40f, 1.20f}, side * -1.0f, {0, 0, 1}), kHorn);
    body.Append(Sphere(0.035f, 6, 4), At({side * 0.17f, 1.22f, 1.46f}), kEye);
    body.Append(Box({0.14f, 0.06f, 0.10f}), At({side * 0.25f, 1.28f, 1.16f}), coat);
  }
  body.Append(Capsule(0.03f, 0.60f, 5, 3), AtTurned({0, 1.05f, -0.92f}, 0.25f, {1, 0, 0}), coat);
  model.AddPart("Body", body, glm::vec3(0.0f));
  // The hips at 0.78 lie inside the trunk, whose underside is at 1.06 - 0.36 = 0.70, which hides
  // the leg tops as they swing.
  AddLegs(model, 0.78f, 0.22f, 0.58f, -0.60f, 0.075f, coat);
  return model;
}

MeshModel Camel() {
  MeshModel model{"Camel", {}};
  MeshBuilder body;
  body.Append(BevelledBox({0.62f, 0.62f, 1.50f}, 0.14f), At({0, 1.62f, 0}), kCamelCoat);
  body.Append(Sphere(0.40f, 10, 6), At({0, 2.00f, -0.05f}), kCamelCoat);
  // The long neck leans forward and up to a small head.
  body.Append(Capsule(0.12f, 0.90f, 8, 4), AtTurned({0, 1.95f, 0.95f}, 0.70f, {1, 0, 0}), kCamelCoat);
  // The neck's upper end comes to about y = 2.29, z = 1.24, inside this box; a change to the
  // neck's tilt or length has to move the head too.
  body.Append(BevelledBox({0.24f, 0.26f, 0.52f}, 0.07f), At({0, 2.36f, 1.36f}), kCamelCoat);
  for (float side : {-1.0f, 1.0f}) {
    body.Append(Sphere(0.03f, 6, 4), At({side * 0.12f, 2.42f, 1.42f}), kEye);
    body.Append(Box({0.05f, 0.10f, 0.05f}), At({side * 0.09f, 2.52f, 1.20f}), kCamelCoat);
  }
  body.Append(Capsule(0.03f, 0.45f, 5, 3), AtTurned({0, 1.45f, -0.78f}, 0.2f, {1, 0, 0}), kPatch);
  model.AddPart("Body", body, glm::vec3(0.0f));
  // Same overlap as the cow's: hips at 1.36, trunk underside at 1.62 - 0.31 = 1.31.
  AddLegs(model, 1.36f, 0.20f, 0.52f, -0.55f, 0.07f, kCamelCoat);
  return model;
}

}  // namespace game::art
