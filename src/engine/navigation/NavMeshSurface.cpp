#include "engine/navigation/NavMeshSurface.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RoadRenderer.h"

namespace engine {

namespace {

bool Drivable(const GameObject& object, const std::vector<std::string>& parts) {
  if (parts.empty()) return true;
  for (const std::string& part : parts)
    if (object.name().starts_with(part)) return true;
  return false;
}

void Collect(const Transform& node, const std::vector<std::string>& parts, std::vector<glm::vec3>& vertices,
             std::vector<std::uint32_t>& indices) {
  const GameObject& object = node.gameObject();
  if (const auto* road = object.GetComponent<RoadRenderer>(); road != nullptr && Drivable(object, parts)) {
    if (const auto& mesh = road->surfaceMesh()) {
      const auto base = static_cast<std::uint32_t>(vertices.size());
      const glm::mat4 toWorld = node.localToWorldMatrix();
      for (const glm::vec3& p : mesh->positions) vertices.emplace_back(toWorld * glm::vec4(p, 1.0f));
      for (std::uint32_t i : mesh->indices) indices.push_back(base + i);
    }
  }
  for (const Transform* child : node.children()) Collect(*child, parts, vertices, indices);
}

}  // namespace

// Every road of the scene has woken (roads build their ribbons in Awake) before anything starts.
void NavMeshSurface::Start() { BuildNavMesh(); }

void NavMeshSurface::CollectTriangles(std::vector<glm::vec3>& vertices, std::vector<std::uint32_t>& indices) const {
  for (const auto& source : sources)
    if (source) Collect(source->transform(), parts, vertices, indices);
}

void NavMeshSurface::BuildNavMesh() {
  const auto began = std::chrono::steady_clock::now();
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;
  CollectTriangles(vertices, indices);
  NavMeshBuildSettings settings;
  settings.cellSize = cellSize;
  settings.agentRadius = agentRadius;
  if (std::string error = mesh_.Build(vertices, indices, settings); !error.empty())
    engine().log().Warning("navigation mesh of '" + gameObject().name() + "': " + error);
  buildMilliseconds_ = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
}

const NavMesh* NavMeshSurface::Current(const World& world) {
  for (const NavMeshSurface* surface : world.FindObjectsOfType<NavMeshSurface>())
    if (surface->mesh_.valid()) return &surface->mesh_;
  return nullptr;
}

void NavMeshSurface::Register(Registry& registry) {
  registry.Add<NavMeshSurface>("NavMeshSurface")
      .Field("sources", &NavMeshSurface::sources)
      .Field("parts", &NavMeshSurface::parts)
      .Field("cellSize", &NavMeshSurface::cellSize)
      .Field("agentRadius", &NavMeshSurface::agentRadius)
      .Op("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}

}  // namespace engine
