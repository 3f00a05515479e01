/*
 * Checks what a render system gathers from the world into a frame, which quality settings it adds
 * from the device, and how scene values reach render components. Collect returns the frame for
 * inspection without drawing it, while Render passes one to the backend, whose counters show what
 * arrived. The quality test changes the device between collections on one render system, so
 * settings must be read afresh. The registration test goes through the registry, writing JSON
 * values to fields found by name.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "support/TestEngine.h"

using namespace engine;

TEST(RenderSystem, AFrameHoldsWhatIsEnabledActiveAndDrawable) {
  testing_support::TestEngine e;
  World& w = e->world();
  auto cube = e->assets().GetMesh("Cube");
  // Returns the component so that a caller can change the one thing that should keep its object
  // out of the frame.
  auto addMesh = [&](const char* name, bool withMesh) -> MeshRenderer& {
    auto& r = w.CreateObject(name).AddComponent<MeshRenderer>();
    if (withMesh) r.mesh = cube;
    return r;
  };
  addMesh("Shown", true).gameObject().transform().SetPosition({1, 2, 3});
  addMesh("NoMesh", false);
  addMesh("Disabled", true).SetEnabled(false);
  addMesh("Hidden", true).gameObject().SetActive(false);
  auto& far = w.CreateObject("Far").AddComponent<Camera>();
  // The camera with the higher depth is created first, so creation order alone would give the
  // wrong sequence.
  far.depth = 3;
  auto& near = w.CreateObject("Near").AddComponent<Camera>();
  near.depth = -1;
  w.CreateObject("Off").AddComponent<Camera>().SetEnabled(false);
  w.CreateObject("Sun").AddComponent<Light>();
  auto& line = w.CreateObject("Route").AddComponent<LineRenderer>();
  // This line has a single point and must be dropped, leaving the two-point line as the sole
  // entry.
  w.CreateObject("Dot").AddComponent<LineRenderer>().SetPositions({{0, 0, 0}});
  line.SetPositions({{0, 0, 0}, {0, 0, 5}});

  RenderSystem render(*e);
  const RenderFrame frame = render.Collect();
  ASSERT_EQ(frame.meshes.size(), 1u);
  EXPECT_EQ(frame.meshes[0].renderer->gameObject().name(), "Shown");
  // Column 3 of the matrix holds the translation, so this compares the object's world position.
  EXPECT_EQ(glm::vec3(frame.meshes[0].localToWorld[3]), glm::vec3(1, 2, 3));
  EXPECT_EQ(frame.cameras, (std::vector<const Camera*>{&near, &far})) << "lowest depth draws first";
  EXPECT_EQ(frame.lights.size(), 1u);
  EXPECT_EQ(frame.lines, (std::vector<const LineRenderer*>{&line})) << "a line needs two points";

  render.Render();
  render.Render();
  // A cast to a reference throws if the backend is another type, so the test fails here instead of
  // reading wrong counters.
  auto& counts = dynamic_cast<NullRenderBackend&>(render.backend());
  // Two, not three: the earlier Collect drew nothing. The lastFrame counts below stay at one
  // frame's worth and do not add up over both draws.
  EXPECT_EQ(counts.framesDrawn(), 2);
  EXPECT_EQ(counts.lastFrame().meshes, 1);
  EXPECT_EQ(counts.lastFrame().cameras, 2);
  EXPECT_EQ(counts.lastFrame().lines, 1);
  EXPECT_EQ(counts.lastFrame().lights, 1);
}

TEST(RenderSystem, EachFrameCarriesTheDevicesQualityLevelAndResolutionScale) {
  struct Case {
    const char* name;
    int level;
    float scale;
    float expectedScale;
    bool shadows;
    bool shortView;  // a draw distance that cuts the cameras and the fog
  };
  // Levels outside 0 to 2 take the nearest end, so 5 behaves as high and -1 as low. The scale is
  // held between 0.25 and 1: 0.05 rises to 0.25 and 3 drops to 1.
  const Case cases[] = {
      {"low", 0, 0.75f, 0.75f, false, true},
      {"medium", 1, 0.85f, 0.85f, true, true},
      {"high", 2, 1.0f, 1.0f, true, false},
      {"a big device's preset past high", 5, 1.0f, 1.0f, true, false},
      {"below low", -1, 1.0f, 1.0f, false, true},
      {"a scale too small for anything to read", 2, 0.05f, 0.25f, true, false},
      {"a scale past the window", 2, 3.0f, 1.0f, true, false},
  };
  testing_support::TestEngine e;
  RenderSystem render(*e);
  float lowDistance = 0.0f, mediumDistance = 0.0f;
  int mediumMap = 0, highMap = 0;
  for (const Case& c : cases) {
    e->device().qualityLevel = c.level;
    e->device().resolutionScale = c.scale;
    const RenderSettings s = render.Collect().settings;
    EXPECT_FLOAT_EQ(s.resolutionScale, c.expectedScale) << c.name;
    // A shadow map size of 0 means no shadows, which is what the lowest level gets.
    EXPECT_EQ(s.shadowMapSize > 0, c.shadows) << c.name;
    // The distance is above 0 just where it shortens the view, so high must not report a positive
    // one.
    EXPECT_EQ(s.drawDistance > 0.0f, c.shortView) << c.name;
    // Kept by level for the comparisons after the loop, which rank the levels without fixing exact
    // distances or map sizes.
    if (c.level == 0) lowDistance = s.drawDistance;
    if (c.level == 1) mediumDistance = s.drawDistance, mediumMap = s.shadowMapSize;
    if (c.level == 2) highMap = s.shadowMapSize;
  }
  EXPECT_LT(lowDistance, mediumDistance) << "low sees least far";
  EXPECT_LT(mediumMap, highMap) << "medium has coarser shadows than high";
}

TEST(RenderRegistration, RenderComponentsTakeTheirSceneFields) {
  testing_support::TestEngine e;
  const FieldContext context{&*e};
  GameObject& o = e->world().CreateObject("Bus");
  auto& renderer = o.AddComponent<MeshRenderer>();
  const TypeInfo* info = e->registry().Find("MeshRenderer");
  ASSERT_NE(info, nullptr);
  info->FindField("mesh")->set(renderer, "BusBody", context);
  // One list may mix both forms: a name to look up and an object that describes its material in
  // place.
  info->FindField("materials")->set(renderer, nlohmann::json::parse(R"(["Paint", {"color": [0, 0, 1, 1]}])"), context);
  info->FindField("castShadows")->set(renderer, false, context);
  EXPECT_EQ(renderer.mesh->name, "BusBody");
  ASSERT_EQ(renderer.materials.size(), 2u);
  EXPECT_EQ(renderer.materials[0]->name, "Paint");
  EXPECT_EQ(renderer.materials[1]->color, glm::vec4(0, 0, 1, 1));
  EXPECT_FALSE(renderer.castShadows);

  auto& camera = o.AddComponent<Camera>();
  e->registry().Find("Camera")->FindField("fieldOfView")->set(camera, 75, context);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 75.0f);
  auto& light = o.AddComponent<Light>();
  // The enum is written as its number, and 1 has to arrive as Hard.
  e->registry().Find("Light")->FindField("shadows")->set(light, 1, context);
  EXPECT_EQ(light.shadows, LightShadows::Hard);
}
