/*
 * Turns a centre line and a weather look into surface, marking and kerb meshes on generated
 * children. Awake and Rebuild read the look from the world's environment, and FollowEnvironment
 * does so for every road; they all end in Build, which clears the old parts, checks the fields and
 * only then makes new ones. built_ and builtLook_ record how the last build went, so that a change
 * of environment rebuilds only the roads it affects.
 */
#include "engine/render/RoadRenderer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/meshkit/RoadRibbon.h"

namespace engine {

namespace {

constexpr const char* kPartNames[] = {"Surface", "Markings", "Kerbs"};

// The level's environment decides, as the renderer picks it.
RoadSurface SurfaceLook(const World& world, const Environment* leaving = nullptr) {
  const Environment* current = Environment::Current(world, leaving);
  return current ? current->roadLook() : RoadSurface::Dry;
}

// Rain darkens asphalt; snow packs onto it, pale and a little blue.
glm::vec4 Weathered(const glm::vec4& color, RoadSurface look) {
  // The default asphalt's red of 0.27 becomes about 0.17 when wet, and 0.27 * 0.38 + 0.86 * 0.62,
  // about 0.64, under snow. Alpha is kept in both cases.
  switch (look) {
    case RoadSurface::Wet: return glm::vec4(glm::vec3(color) * 0.62f, color.a);
    case RoadSurface::Snowy: return glm::mix(color, glm::vec4(0.86f, 0.88f, 0.93f, color.a), 0.62f);
    default: return color;
  }
}

bool Finite(const glm::vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The centre line on the ground plane. A closed road starts and ends halfway along its first
// side, so every corner, the first one included, is mitred like the others.
std::vector<glm::vec2> GroundLine(const std::vector<glm::vec3>& points, bool closed) {
  std::vector<glm::vec2> line;
  // Each point is measured against the last one kept, so a run of near-duplicates collapses to its
  // first and no side has zero length.
  for (const glm::vec3& p : points)
    if (line.empty() || glm::distance(line.back(), glm::vec2(p.x, p.z)) > 1e-3f) line.emplace_back(p.x, p.z);
  if (!closed || line.size() < 3) return line;
  // A closed line may repeat its first point at the end; the repeat goes, since the ring below
  // returns to the start by itself.
  if (glm::distance(line.front(), line.back()) <= 1e-3f) line.pop_back();
  const glm::vec2 start = (line[0] + line[1]) * 0.5f;
  // For corners (0,0), (10,0), (10,10), (0,10) the ring is (5,0), (10,0), (10,10), (0,10), (0,0),
  // (5,0): each corner once, with the seam on a straight stretch.
  std::vector<glm::vec2> ring{start};
  ring.insert(ring.end(), line.begin() + 1, line.end());
  ring.push_back(line.front());
  ring.push_back(start);
  return ring;
}

std::shared_ptr<Mesh> Shared(Mesh mesh, const std::string& name) {
  // Null stands for a part with nothing to draw, and AddPart then makes no child for it.
  if (mesh.indices.empty()) return nullptr;
  mesh.name = name;
  return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

void RoadRenderer::Awake() { Rebuild(); }

std::string RoadRenderer::Problem() const {
  // NaN compares false with everything, so it would pass the second test alone. The points are
  // checked for the same reason before GroundLine measures the distances between them.
  if (!std::isfinite(width) || width <= 0.0f) return "its width must be above 0 metres";
  if (lanes < 1) return "it needs at least 1 lane";
  for (const glm::vec3& p : points)
    if (!Finite(p)) return "a point is not a finite number";
  const std::size_t distinct = GroundLine(points, false).size();
  if (distinct < 2) return "it needs 2 points at least 1 mm apart";
  if (closed && distinct < 3) return "a closed road needs 3 points";
  return {};
}

void RoadRenderer::ClearBuilt() {
  for (Transform* child : transform().children()) {
    GameObject& part = child->gameObject();
    // A child that merely has one of the part names but no MeshRenderer is spared. A destroyed
    // part can still be listed among the children, hence the pending test here and in Build.
    if (part.IsDestroyPending() || part.GetComponent<MeshRenderer>() == nullptr) continue;
    for (const char* name : kPartNames)
      if (part.name() == name) world().Destroy(part);
  }
  surface_ = markings_ = kerbs_ = nullptr;
}

void RoadRenderer::AddPart(const char* name, std::shared_ptr<Mesh> mesh, bool castShadows) {
  if (!mesh) return;
  GameObject& part = world().CreateObject(name, &transform());
  auto& renderer = part.AddComponent<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.castShadows = castShadows;
}

void RoadRenderer::Rebuild() { Build(SurfaceLook(world())); }

void RoadRenderer::FollowEnvironment(World& world, const Environment* leaving) {
  const RoadSurface look = SurfaceLook(world, leaving);
  // Roads that have not been built, or whose last build failed, are passed over; so are bands that
  // do not weather, whatever their look.
  for (RoadRenderer* road : world.FindObjectsOfType<RoadRenderer>())
    if (road->built_ && road->Weathers() && road->builtLook_ != look) road->Build(look);
}

void RoadRenderer::Build(RoadSurface weather) {
  ClearBuilt();
  // Stays false if the fields turn out unusable, which keeps FollowEnvironment from trying this
  // road again; only Rebuild does.
  built_ = false;
  auto* collider = gameObject().GetComponent<MeshCollider>();
  if (const std::string problem = Problem(); !problem.empty()) {
    engine().log().Warning("road '" + gameObject().Path() + "' is not built: " + problem);
    // The old children are already going, so the collider must lose its surface too, or wheels
    // would roll on a road nobody sees.
    if (collider != nullptr) collider->SetMesh(nullptr);
    return;
  }
  meshkit::RoadOptions options;
  options.width = width;
  options.lanes = lanes;
  meshkit::RoadMeshes built = meshkit::RoadRibbon(GroundLine(points, closed), options);
  // Only a carriageway weathers: the same bands laid as grass or paving stay as they are.
  const RoadSurface look = Weathers() ? weather : RoadSurface::Dry;
  builtLook_ = look;
  built_ = true;
  for (glm::vec4& c : built.surface.colors) c = Weathered(surfaceColor, look);
  if (look == RoadSurface::Snowy)
    for (glm::vec4& c : built.markings.colors) c = glm::mix(c, glm::vec4(0.9f, 0.92f, 0.95f, c.a), 0.5f);

  const std::string base = gameObject().name();
  surface_ = Shared(std::move(built.surface), base + "/Surface");
  // With the flag off the pointer stays null, as ClearBuilt left it, and no child is made.
  if (markings) markings_ = Shared(std::move(built.markings), base + "/Markings");
  if (kerbs) kerbs_ = Shared(std::move(built.kerbs), base + "/Kerbs");
  // The surface is flat: its shadow would only fall under the road itself.
  AddPart(kPartNames[0], surface_, false);
  // A wet road mirrors the sky: the surface gets the shine a bus's paint has.
  if (look == RoadSurface::Wet && surface_)
    for (Transform* child : transform().children())
      if (child->gameObject().name() == kPartNames[0] && !child->gameObject().IsDestroyPending())
        if (auto* renderer = child->gameObject().GetComponent<MeshRenderer>())
          renderer->material().SetFloat("_Shine", 0.45f);
  AddPart(kPartNames[1], markings_, false);
  AddPart(kPartNames[2], kerbs_, true);
  // The collider shares the mesh the Surface child draws. None is added here: a road without a
  // MeshCollider of its own is only drawn.
  if (collider != nullptr) collider->SetMesh(surface_);
}

void RoadRenderer::Register(Registry& registry) {
  // The fields are plain members, so setting one changes nothing on screen until Rebuild is run.
  registry.Add<RoadRenderer>("RoadRenderer")
      .Field("points", &RoadRenderer::points)
      .Field("width", &RoadRenderer::width)
      .Field("lanes", &RoadRenderer::lanes)
      .Field("markings", &RoadRenderer::markings)
      .Field("kerbs", &RoadRenderer::kerbs)
      .Field("closed", &RoadRenderer::closed)
      .Field("surfaceColor", &RoadRenderer::surfaceColor)
      .Op("Rebuild", &RoadRenderer::Rebuild);
}

}  // namespace engine
