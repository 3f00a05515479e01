// Roads built from their centre lines when they wake: the meshes must cover the polyline at the
// width asked for, the collider must carry the surface the wheels roll on, and a road that cannot
// be built must say so and leave nothing half-made behind.
#include "engine/render/RoadRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// What a test case may vary about a road. Cases fill it by position as points, width, lanes,
// closed, and members left out keep their defaults, so a case with points alone is an open road of
// two lanes, 7 wide.
struct RoadFields {
  std::vector<glm::vec3> points;
  float width = 7.0f;
  int lanes = 2;
  bool closed = false;
};

// A road object as a scene builds it: fields set while inactive, then woken.
RoadRenderer& MakeRoad(testing_support::TestEngine& e, const RoadFields& f, glm::vec3 position = glm::vec3(0.0f)) {
  GameObject& object = e->world().CreateObject("Main Street");
  // The road builds itself on waking, so its points and sizes must be in place before the object
  // is activated at the end. The collider is added before the road so that it is there to receive
  // the surface mesh.
  object.SetActive(false);
  object.transform().SetPosition(position);
  object.AddComponent<MeshCollider>();
  auto& road = object.AddComponent<RoadRenderer>();
  road.points = f.points;
  road.width = f.width;
  road.lanes = f.lanes;
  road.closed = f.closed;
  object.SetActive(true);
  return road;
}

// Adds up the triangles, each being half the length of the cross product of two edges. Winding
// does not matter, and ground covered twice counts twice, so an overlap shows as too much area and
// a gap as too little. The test i + 2 < size also ends the loop at once for an empty index list.
float Area(const Mesh& mesh) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[i]];
    const glm::vec3 b = mesh.positions[mesh.indices[i + 1]];
    const glm::vec3 c = mesh.positions[mesh.indices[i + 2]];
    area += 0.5f * glm::length(glm::cross(b - a, c - a));
  }
  return area;
}

// The smallest x, y and z taken separately, so the result is a corner of the bounding box and need
// not be a vertex. A mesh without positions gives back the starting value, the largest float.
glm::vec3 Min(const Mesh& mesh) {
  glm::vec3 lo(std::numeric_limits<float>::max());
  for (const glm::vec3& p : mesh.positions) lo = glm::min(lo, p);
  return lo;
}

glm::vec3 Max(const Mesh& mesh) {
  // lowest() is the most negative float. min() would be the smallest positive one and would win
  // over any negative coordinate.
  glm::vec3 hi(std::numeric_limits<float>::lowest());
  for (const glm::vec3& p : mesh.positions) hi = glm::max(hi, p);
  return hi;
}

// Names of the children in their order, skipping those destroyed or waiting to be. A replaced part
// can still be listed under its parent until its destruction is carried out, and counting it would
// make a rebuilt road appear to have its parts twice.
std::vector<std::string> LiveChildren(const GameObject& object) {
  std::vector<std::string> names;
  for (Transform* child : object.transform().children())
    if (!child->gameObject().IsDestroyed() && !child->gameObject().IsDestroyPending())
      names.push_back(child->gameObject().name());
  return names;
}

}  // namespace

// A road and the ground it should cover. The extents are vec2, so their y member holds a world z.
struct SpanCase {
  const char* name;
  RoadFields fields;
  glm::vec2 min, max;  // expected surface extent on the ground (x, z), metres
  float area;          // square metres: centre-line length times width for mitred joints
};

TEST(RoadRenderer, SurfaceSpansThePolylineAtTheWidthAsked) {
  // The L shape gives (60 + 40) * 6 = 600, since a mitred corner adds outside what it takes away
  // inside, and its outer corner reaches x = 60 + 3 = 63. The ring's outer edge lies at 20 + 3.5 =
  // 23.5; its area is 47 * 47 - 33 * 33 = 1120, the same as 160 * 7.
  const SpanCase cases[] = {
      {"straight 100 m, 8 m wide", {{{0, 0, 0}, {100, 0, 0}}, 8.0f}, {0, -4}, {100, 4}, 800.0f},
      {"L-shaped 60 m + 40 m, 6 m wide", {{{0, 0, 0}, {60, 0, 0}, {60, 0, 40}}, 6.0f}, {0, -3}, {63, 40}, 600.0f},
      {"y of the points is not used", {{{0, 5, 0}, {0, -3, 50}}, 10.0f}, {-5, 0}, {5, 50}, 500.0f},
      {"closed 40 m square ring, 7 m wide",
       {{{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, 7.0f, 2, true},
       {-23.5f, -23.5f},
       {23.5f, 23.5f},
       160.0f * 7.0f},
  };
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine e;
    RoadRenderer& road = MakeRoad(e, c.fields);
    ASSERT_NE(road.surfaceMesh(), nullptr);
    const Mesh& surface = *road.surfaceMesh();
    EXPECT_NEAR(Min(surface).x, c.min.x, 1e-3f);
    EXPECT_NEAR(Min(surface).z, c.min.y, 1e-3f);
    EXPECT_NEAR(Max(surface).x, c.max.x, 1e-3f);
    EXPECT_NEAR(Max(surface).z, c.max.y, 1e-3f);
    // The surface stays flat at the object's own height, even for the case whose points have y of
    // 5 and -3.
    EXPECT_NEAR(Min(surface).y, 0.0f, 1e-6f);
    EXPECT_NEAR(Max(surface).y, 0.0f, 1e-6f);
    // The tolerance is a ten-thousandth of the area, 0.08 for the 800 case, so even a small
    // missing or doubled wedge at a joint fails.
    EXPECT_NEAR(Area(surface), c.area, c.area * 1e-4f) << "gaps or overlaps along the road";
  }
}

TEST(RoadRenderer, PartsBecomeChildRenderersAndTheSwitchesLeaveThemOut) {
  testing_support::TestEngine e;
  RoadRenderer& full = MakeRoad(e, {{{0, 0, 0}, {50, 0, 0}}, 7.0f, 3});
  // The comparison includes order, so the parts have to be created as surface, markings, kerbs.
  EXPECT_EQ(LiveChildren(full.gameObject()), (std::vector<std::string>{"Surface", "Markings", "Kerbs"}));
  for (Transform* child : full.transform().children()) {
    const auto* renderer = child->gameObject().GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << child->gameObject().name();
    ASSERT_NE(renderer->mesh, nullptr);
    EXPECT_FALSE(renderer->mesh->indices.empty());
  }
  EXPECT_GT(Max(*full.kerbsMesh()).y, 0.1f) << "kerbs stand above the asphalt";
  // Half the width is 3.5, and a kerb may reach 0.3 beyond that edge.
  EXPECT_LE(Max(*full.kerbsMesh()).z, 3.5f + 0.3f + 1e-3f);

  // Built by hand because MakeRoad does not set the switches or the colour. This object has no
  // collider, so it also shows that a road builds its surface without one.
  GameObject& object = e->world().CreateObject("Verge");
  object.SetActive(false);
  auto& verge = object.AddComponent<RoadRenderer>();
  verge.points = {{0, 0, 0}, {50, 0, 0}};
  verge.markings = false;
  verge.kerbs = false;
  verge.surfaceColor = {0.3f, 0.6f, 0.2f, 1.0f};
  object.SetActive(true);
  EXPECT_EQ(LiveChildren(object), (std::vector<std::string>{"Surface"}));
  EXPECT_EQ(verge.markingsMesh(), nullptr);
  ASSERT_NE(verge.surfaceMesh(), nullptr);
  for (const glm::vec4& c : verge.surfaceMesh()->colors) ASSERT_EQ(c, verge.surfaceColor);
}

TEST(RoadRenderer, MoreLanesDrawMoreDashedLines) {
  testing_support::TestEngine e;
  const float twoLanes = Area(*MakeRoad(e, {{{0, 0, 0}, {90, 0, 0}}, 7.0f, 2}).markingsMesh());
  const float fourLanes = Area(*MakeRoad(e, {{{0, 0, 0}, {90, 0, 0}}, 14.0f, 4}).markingsMesh());
  const float oneLane = Area(*MakeRoad(e, {{{0, 0, 0}, {90, 0, 0}}, 4.0f, 1}).markingsMesh());
  // Two solid lines along 90 metres, each 0.15 wide, make 27 square metres. They are the same for
  // any lane count, so subtracting them leaves the dashes alone.
  const float edges = 2 * 90 * 0.15f;
  EXPECT_NEAR(oneLane, edges, 0.01f) << "one lane has its edge lines only";
  EXPECT_GT(twoLanes, oneLane + 1.0f);
  // Lane lines number one less than the lanes: three for four lanes, one for two. The road length
  // is the same, so the dash pattern repeats equally and the areas compare as 3 to 1.
  EXPECT_NEAR(fourLanes - edges, 3.0f * (twoLanes - edges), 0.01f) << "three lane lines instead of one";
}

TEST(RoadRenderer, ColliderGetsTheSurfaceSoARayDownLandsOnTheRoad) {
  testing_support::TestEngine e;
  // With the object at (10, 2, 0) the road covers x from 10 to 90 and z from -4 to 4, at a height
  // of 2.
  RoadRenderer& road = MakeRoad(e, {{{0, 0, 0}, {80, 0, 0}}, 8.0f}, {10, 2, 0});
  auto* collider = road.gameObject().GetComponent<MeshCollider>();
  ASSERT_NE(collider->sharedMesh, nullptr);
  EXPECT_GE(collider->sharedMesh->indices.size(), 6u);
  // The collider must hold the same mesh as the renderer, not an equal copy.
  EXPECT_EQ(collider->sharedMesh, road.surfaceMesh());
  e.Frames(1);

  RaycastHit hit;
  // The ray starts at height 10 and is 20 long, so it could reach -10 and crosses the surface at
  // 2. The two misses below use the same height and length, so only their position can explain
  // them: z = 7 lies past the edge at 4, and x = 5 comes before the start at 10.
  ASSERT_TRUE(e->physics().Raycast({50, 10, 1}, {0, -1, 0}, 20.0f, hit)) << "a wheel on the road finds it";
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f) << "the surface moves with the road's object";
  EXPECT_EQ(hit.collider, collider);
  EXPECT_FALSE(e->physics().Raycast({50, 10, 7}, {0, -1, 0}, 20.0f, hit)) << "beyond the kerb there is no road";
  EXPECT_FALSE(e->physics().Raycast({5, 10, 0}, {0, -1, 0}, 20.0f, hit)) << "before the road's start";
}

TEST(RoadRenderer, RebuildReplacesTheMeshesMadeBefore) {
  testing_support::TestEngine e;
  RoadRenderer& road = MakeRoad(e, {{{0, 0, 0}, {30, 0, 0}}, 6.0f});
  const FieldContext context{&*e};
  const TypeInfo* info = e->registry().Find("RoadRenderer");
  ASSERT_NE(info, nullptr);
  info->FindField("width")->set(road, 10.0, context);
  info->FindField("kerbs")->set(road, false, context);
  // The new width and the dropped kerbs must both show after this call: the surface edge moves
  // from z = 3 to 5, and the kerb child goes away.
  EXPECT_EQ(e->registry().Call(road, "Rebuild", {}, context), "");
  e.Frames(1);
  EXPECT_EQ(LiveChildren(road.gameObject()), (std::vector<std::string>{"Surface", "Markings"}));
  EXPECT_NEAR(Max(*road.surfaceMesh()).z, 5.0f, 1e-3f);
  // If the collider kept the earlier mesh, wheels would still roll on a road 6 wide.
  EXPECT_EQ(road.gameObject().GetComponent<MeshCollider>()->sharedMesh, road.surfaceMesh());
}

// Fields that must be refused, with a piece of the warning expected in the log.
struct BadCase {
  const char* name;
  RoadFields fields;
  const char* message;
};

TEST(RoadRenderer, BadFieldsBuildNothingAndSayWhy) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Points 0.0001 apart count as one place, so that road is left with a single usable point. NaN
  // compares false with every number, so a test for width <= 0 would let it through, yet it must
  // give the same warning as zero. A closed road needs a third point because two enclose nothing.
  const BadCase cases[] = {
      {"no points", {{}, 7.0f}, "needs 2 points"},
      {"one point", {{{1, 0, 1}}, 7.0f}, "needs 2 points"},
      {"two points in the same place", {{{1, 0, 1}, {1, 0, 1.0001f}}, 7.0f}, "needs 2 points"},
      {"a NaN point", {{{0, 0, 0}, {nan, 0, 5}, {10, 0, 0}}, 7.0f}, "not a finite number"},
      {"an infinite point", {{{0, 0, 0}, {0, 0, inf}}, 7.0f}, "not a finite number"},
      {"zero width", {{{0, 0, 0}, {10, 0, 0}}, 0.0f}, "width must be above 0"},
      {"negative width", {{{0, 0, 0}, {10, 0, 0}}, -3.0f}, "width must be above 0"},
      {"NaN width", {{{0, 0, 0}, {10, 0, 0}}, nan}, "width must be above 0"},
      {"no lanes", {{{0, 0, 0}, {10, 0, 0}}, 7.0f, 0}, "at least 1 lane"},
      {"a closed road of two points", {{{0, 0, 0}, {10, 0, 0}}, 7.0f, 2, true}, "closed road needs 3 points"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case keeps a warning logged by an earlier one from satisfying the
    // checks.
    testing_support::TestEngine e;
    RoadRenderer& road = MakeRoad(e, c.fields);
    e.Frames(1);
    EXPECT_EQ(road.surfaceMesh(), nullptr);
    EXPECT_EQ(road.markingsMesh(), nullptr);
    EXPECT_EQ(road.kerbsMesh(), nullptr);
    EXPECT_TRUE(LiveChildren(road.gameObject()).empty());
    EXPECT_EQ(road.gameObject().GetComponent<MeshCollider>()->sharedMesh, nullptr);
    EXPECT_TRUE(e->log().Contains("road 'Main Street' is not built")) << "the warning names the road";
    EXPECT_TRUE(e->log().Contains(c.message));
  }
}

TEST(RoadRenderer, ACarriagewayTakesTheWeatherOfTheEnvironmentAndAGrassBandDoesNot) {
  // One pairing of environment and road, with the look the surface should be built with.
  struct Case {
    const char* name;
    EnvironmentPreset preset;
    RoadSurface surface;
    bool markings;     // a carriageway; without markings and kerbs, a grass or paving band
    float brightness;  // of the surface colour against the dry one
    bool shiny;
  };
  // ByPreset lets the preset decide, so snow brightens the road, while an explicit Dry overrides
  // the same preset. The last case repeats the wet setting on a band, which must keep its dry
  // colour and stay dull.
  const Case cases[] = {
      {"countryside, dry", EnvironmentPreset::Countryside, RoadSurface::ByPreset, true, 1.0f, false},
      {"snow preset", EnvironmentPreset::Snow, RoadSurface::ByPreset, true, 2.2f, false},
      {"wet road", EnvironmentPreset::Countryside, RoadSurface::Wet, true, 0.62f, true},
      {"snow preset, told dry", EnvironmentPreset::Snow, RoadSurface::Dry, true, 1.0f, false},
      {"wet grass band", EnvironmentPreset::Countryside, RoadSurface::Wet, false, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine e;
    // The environment exists before the road wakes, so the first build already takes its weather
    // into account.
    auto& environment = e->world().CreateObject("Environment").AddComponent<Environment>();
    environment.preset = c.preset;
    environment.roadSurface = c.surface;
    GameObject& object = e->world().CreateObject("Road");
    object.SetActive(false);
    auto& road = object.AddComponent<RoadRenderer>();
    road.points = {{0, 0, 0}, {50, 0, 0}};
    road.markings = c.markings;
    road.kerbs = c.markings;
    object.SetActive(true);
    ASSERT_TRUE(road.surfaceMesh());
    const glm::vec4 dry = road.surfaceColor;
    const glm::vec4 built = road.surfaceMesh()->colors.front();
    // Summing the channels gives one brightness figure, and dividing by the dry colour makes it
    // independent of which colour the road has.
    const float ratio = (built.r + built.g + built.b) / (dry.r + dry.g + dry.b);
    // The margin is wide: snow passes from 1.85 to 2.55, and wet from 0.27 to 0.97, which is still
    // darker than dry. For the cases at 1 it would hide a slight tint, so the next line asks for
    // the exact colour.
    EXPECT_NEAR(ratio, c.brightness, 0.35f);
    if (c.brightness == 1.0f) EXPECT_EQ(built, dry);
    const Transform* surface = object.transform().Find("Surface");
    ASSERT_NE(surface, nullptr);
    const auto* renderer = surface->gameObject().GetComponent<MeshRenderer>();
    // A renderer with no material, or an empty first slot, counts as having no shine.
    const float shine = renderer->materials.empty() || !renderer->materials.front()
                            ? 0.0f
                            : renderer->materials.front()->GetFloat("_Shine");
    EXPECT_EQ(shine > 0.0f, c.shiny);
  }
}

TEST(RoadRenderer, ACarriagewayFollowsTheWorldsEnvironmentAsItChanges) {
  testing_support::TestEngine e;
  auto& desert = e->world().CreateObject("Desert").AddComponent<Environment>();
  desert.preset = EnvironmentPreset::DesertCity;
  RoadRenderer& road = MakeRoad(e, {{{0, 0, 0}, {60, 0, 0}}});
  GameObject& bandObject = e->world().CreateObject("Verge");
  bandObject.SetActive(false);
  auto& band = bandObject.AddComponent<RoadRenderer>();
  band.points = {{0, 0, 10}, {60, 0, 10}};
  // Without markings and kerbs this road is a band, which serves as the control that must not
  // change with the weather.
  band.markings = band.kerbs = false;
  bandObject.SetActive(true);
  ASSERT_EQ(road.builtLook(), RoadSurface::Dry);
  const auto brightness = [](const RoadRenderer& r) {
    const glm::vec4 c = r.surfaceMesh()->colors.front();
    return c.r + c.g + c.b;
  };
  const float dry = brightness(road);
  // Kept to compare by identity later, so that even a rebuild giving an equal mesh would be
  // noticed.
  const auto bandMesh = band.surfaceMesh();

  // A mode's snow, outranking the desert, is switched on and off again.
  GameObject& snowObject = e->world().CreateObject("Snow");
  snowObject.SetActive(false);
  auto& snow = snowObject.AddComponent<Environment>();
  snow.preset = EnvironmentPreset::Snow;
  // Preset and priority are set while the object sleeps, so the snow has no influence until a step
  // switches it on.
  snow.priority = 1;
  struct Step {
    const char* name;
    bool snowOn;
    int snowPriority;
    RoadSurface look;
  };
  // Snow shows when its object is active and its priority is above the desert's. Step three has it
  // active but ranked below, and step four ranked above but inactive, so each condition is seen to
  // fail alone.
  const Step steps[] = {
      {"snow switched on", true, 1, RoadSurface::Snowy},
      {"snow switched off", false, 1, RoadSurface::Dry},
      {"snow below the desert", true, -1, RoadSurface::Dry},
      {"snow above it again", false, 1, RoadSurface::Dry},
      {"and on", true, 1, RoadSurface::Snowy},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    snow.priority = s.snowPriority;
    snowObject.SetActive(s.snowOn);
    // No frame runs between the switch and this check, so the road has to be rebuilt within the
    // SetActive call itself.
    EXPECT_EQ(road.builtLook(), s.look);
    // Comparing two booleans tests both directions: a snowy road must be over 1.5 times as bright
    // as the dry one, and a dry road must not be.
    EXPECT_EQ(brightness(road) > dry * 1.5f, s.look == RoadSurface::Snowy);
    EXPECT_EQ(road.gameObject().GetComponent<MeshCollider>()->sharedMesh, road.surfaceMesh())
        << "the wheels roll on what is drawn";
    EXPECT_EQ(LiveChildren(road.gameObject()).size(), 3u) << "the parts built before are replaced";
    EXPECT_EQ(band.surfaceMesh(), bandMesh) << "a grass band never weathers";
  }
  // The component switched off rather than its object.
  snow.SetEnabled(false);
  EXPECT_EQ(road.builtLook(), RoadSurface::Dry);
}
