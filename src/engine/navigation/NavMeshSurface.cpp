/*
 * Gathers road triangles from the scene and turns them into a navigation mesh, either read from a
 * stored file or built on the spot. Start runs BuildNavMesh, which collects the triangles first in
 * both cases, because their fingerprint decides whether the stored file still fits. BuildAndStore
 * writes that same file layout, so LoadStored and it must change together. Both routes fill mesh_,
 * which Current hands out to the rest of the world.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RoadRenderer.h"

namespace engine {

namespace {

// A stored mesh: these 8 bytes, the 8-byte fingerprint of what it was made from, the mesh's bytes.
constexpr char kMagic[8] = {'B', 'U', 'S', 'N', 'A', 'V', '1', '\n'};
// 8 + 8 = 16 bytes, so the mesh's own bytes begin at offset 16.
constexpr size_t kHeader = sizeof kMagic + sizeof(std::uint64_t);

bool Drivable(const GameObject& object, const std::vector<std::string>& parts) {
  if (parts.empty()) return true;
  for (const std::string& part : parts)
    if (object.name().starts_with(part)) return true;
  return false;
}

// Walks the tree depth first. A node that is no road, or whose name does not match, adds nothing
// itself, but its children are still visited.
void Collect(const Transform& node, const std::vector<std::string>& parts, std::vector<glm::vec3>& vertices,
             std::vector<std::uint32_t>& indices) {
  const GameObject& object = node.gameObject();
  if (const auto* road = object.GetComponent<RoadRenderer>(); road != nullptr && Drivable(object, parts)) {
    if (const auto& mesh = road->surfaceMesh()) {
      // A ribbon's indices count from its own first vertex, so they are shifted past what earlier
      // roads added: with 100 vertices already collected, index 2 becomes 102. It has to be read
      // before this road's vertices are appended.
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

NavMeshBuildSettings NavMeshSurface::BuildSettings() const {
  NavMeshBuildSettings settings;
  settings.cellSize = cellSize;
  settings.agentRadius = agentRadius;
  return settings;
}

// An empty result means there is nowhere to read from, and LoadStored then gives up before
// touching the disk.
std::string NavMeshSurface::StoredPath() const {
  const std::string& generated = engine().config().generatedDir;
  if (storedMesh.empty() || generated.empty()) return {};
  return generated + "/navigation/" + storedMesh + ".navmesh";
}

std::string NavMeshSurface::LoadStored(std::uint64_t fingerprint) {
  const std::string path = StoredPath();
  if (path.empty()) return "no stored mesh named";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "stored mesh " + path + " is missing";
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The size is tested first, so neither the comparison nor the fingerprint copy below reads past
  // the end of a short file.
  if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    return "stored mesh " + path + " is not a navigation mesh";
  std::uint64_t stored = 0;
  std::memcpy(&stored, bytes.data() + sizeof kMagic, sizeof stored);
  // Compared before mesh_.Load, so a stale file leaves the present mesh untouched.
  if (stored != fingerprint) return "stored mesh " + path + " is stale (made from other roads or settings)";
  if (std::string error = mesh_.Load({bytes.begin() + static_cast<std::ptrdiff_t>(kHeader), bytes.end()});
      !error.empty())
    return "stored mesh " + path + ": " + error;
  return {};
}

void NavMeshSurface::BuildNavMesh() {
  const auto began = std::chrono::steady_clock::now();
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;
  CollectTriangles(vertices, indices);
  const NavMeshBuildSettings settings = BuildSettings();
  std::string why;
  // With no stored mesh named, `why` stays empty and the build below logs no reason for itself.
  if (!storedMesh.empty()) {
    why = LoadStored(NavMesh::InputHash(vertices, indices, settings));
    if (why.empty()) {
      source_ = Source::Stored;
      buildMilliseconds_ = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
      return;
    }
  }
  source_ = Source::Built;
  if (std::string error = mesh_.Build(vertices, indices, settings); !error.empty())
    engine().log().Warning("navigation mesh of '" + gameObject().name() + "': " + error);
  buildMilliseconds_ = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
  if (!why.empty()) {
    // Adding a half rounds to the nearest whole millisecond: 220.6 becomes 221.1 and is cut to
    // 221.
    const std::string ms = std::to_string(static_cast<int>(buildMilliseconds_ + 0.5f));
    engine().log().Info("navigation mesh '" + gameObject().name() + "': " + why + "; built on load in " + ms + " ms");
  }
}

// Replaces this surface's own mesh as well as writing the file. The fingerprint comes from the
// same triangles and settings as the build, which is what lets LoadStored accept the file later.
std::string NavMeshSurface::BuildAndStore(const std::string& path) {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;
  CollectTriangles(vertices, indices);
  const NavMeshBuildSettings settings = BuildSettings();
  if (std::string error = mesh_.Build(vertices, indices, settings); !error.empty()) return error;
  source_ = Source::Built;
  const std::uint64_t fingerprint = NavMesh::InputHash(vertices, indices, settings);
  const std::vector<std::uint8_t> bytes = mesh_.Serialize();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // Written beside and renamed over: a build that stops half-way leaves no half a mesh.
  const std::string temporary = path + ".part";
  {
    // The inner scope closes the stream before the rename, so the buffered bytes have gone out by
    // the time the file takes its final name.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(kMagic, sizeof kMagic);
    out.write(reinterpret_cast<const char*>(&fingerprint), sizeof fingerprint);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return "could not write " + temporary;
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) return "could not write " + path + ": " + ec.message();
  return {};
}

// Surfaces without a valid mesh are passed over. The pointer leads into the component itself, so
// it must not be kept beyond the surface's life.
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
      .Field("storedMesh", &NavMeshSurface::storedMesh)
      .Op("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}

}  // namespace engine
