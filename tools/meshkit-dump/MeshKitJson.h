#pragma once
// The mesh kit as level tools see it: every model with its parts, the mesh name of each part, its
// pivot, its bounds and its main colour, and every single mesh with its bounds, in metres rounded
// to millimetres.
// tools/levelgen reads the copy in content/meshkit.json to put each part's object at its pivot
// and to stand things on the ground; a test keeps that copy equal to what the kit builds.

#include <array>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/render/meshkit/MeshModel.h"
#include "game/art/Animals.h"
#include "game/art/GarageBuses.h"
#include "game/art/KitMeshes.h"
#include "game/art/Person.h"
#include "game/art/Roadside.h"
#include "game/art/Scenery.h"
#include "game/art/TruckCrane.h"
#include "game/art/Vehicles.h"

namespace meshkit_dump {

// The kit's models with parts, in the order RegisterKitMeshes adds them. A model missing here shows
// as its part meshes listed as single meshes, which the kit test refuses.
inline std::vector<engine::meshkit::MeshModel> KitModels() {
  using namespace game::art;
  std::vector<engine::meshkit::MeshModel> models;
  models.push_back(CityBus());
  models.push_back(Coach());
  for (int bus = 0; bus < static_cast<int>(GarageBusNames().size()); ++bus) models.push_back(GarageBus(bus));
  models.push_back(Car(CarStyle::Hatchback));
  models.push_back(Car(CarStyle::Sedan));
  models.push_back(Car(CarStyle::Van));
  models.push_back(Person(palette::kSignBlue));
  models.push_back(TrafficLight());
  models.push_back(Barrier());
  models.push_back(RoadSign());
  models.push_back(Crane());
  models.push_back(FuelPump());
  models.push_back(WashGantry());
  models.push_back(Cow(palette::kWhite));
  models.push_back(Camel());
  models.push_back(Barrier(6.8f, "CrossingBarrier"));
  models.push_back(TruckCrane());
  return models;
}

inline nlohmann::ordered_json Metres(const glm::vec3& v) {
  auto mm = [](float x) {
    const double r = std::round(static_cast<double>(x) * 1000.0) / 1000.0;
    return r == 0.0 ? 0.0 : r;  // no "-0.0" in the file
  };
  return nlohmann::ordered_json::array({mm(v.x), mm(v.y), mm(v.z)});
}

// The colour most of a part's vertices have (its paint or cloth), so tools can tint it to another.
inline nlohmann::ordered_json MainColor(const engine::Mesh& mesh) {
  std::map<std::array<float, 4>, std::size_t> counts;
  for (const glm::vec4& c : mesh.colors) ++counts[{c.r, c.g, c.b, c.a}];
  std::array<float, 4> best{1.0f, 1.0f, 1.0f, 1.0f};
  std::size_t most = 0;
  for (const auto& [color, count] : counts)
    if (count > most) most = count, best = color;
  auto round = [](float x) { return std::round(static_cast<double>(x) * 1000.0) / 1000.0; };
  return nlohmann::ordered_json::array({round(best[0]), round(best[1]), round(best[2]), round(best[3])});
}

inline void PutBounds(nlohmann::ordered_json& out, const engine::meshkit::Bounds& b) {
  out["min"] = Metres(b.min);
  out["max"] = Metres(b.max);
}

inline nlohmann::ordered_json MeshKitJson() {
  using nlohmann::ordered_json;
  ordered_json models = ordered_json::array();
  std::set<std::string> partMeshes;
  for (const engine::meshkit::MeshModel& model : KitModels()) {
    ordered_json m;
    m["name"] = model.name;
    PutBounds(m, model.ModelBounds());
    ordered_json parts = ordered_json::array();
    for (const engine::meshkit::MeshPart& part : model.parts) {
      ordered_json p;
      p["name"] = part.name;
      p["mesh"] = model.name + "/" + part.name;
      p["pivot"] = Metres(part.pivot);
      PutBounds(p, engine::meshkit::MeshBounds(part.mesh));
      p["color"] = MainColor(part.mesh);
      parts.push_back(std::move(p));
      partMeshes.insert(model.name + "/" + part.name);
    }
    m["parts"] = std::move(parts);
    models.push_back(std::move(m));
  }
  ordered_json meshes = ordered_json::array();
  for (const auto& mesh : game::art::StandardMeshes()) {
    if (partMeshes.count(mesh->name) != 0) continue;
    ordered_json m;
    m["name"] = mesh->name;
    PutBounds(m, engine::meshkit::MeshBounds(*mesh));
    meshes.push_back(std::move(m));
  }
  ordered_json out;
  out["models"] = std::move(models);
  out["meshes"] = std::move(meshes);
  return out;
}

// The file's text: one line per part and per mesh, so a change in the kit reads as a small diff.
inline std::string MeshKitText() {
  const nlohmann::ordered_json kit = MeshKitJson();
  std::string out = "{\n \"models\": [\n";
  for (std::size_t i = 0; i < kit["models"].size(); ++i) {
    nlohmann::ordered_json head = kit["models"][i];
    const nlohmann::ordered_json parts = head["parts"];
    head.erase("parts");
    std::string line = head.dump();
    line.pop_back();
    out += "  " + line + ", \"parts\": [\n";
    for (std::size_t j = 0; j < parts.size(); ++j)
      out += "   " + parts[j].dump() + (j + 1 < parts.size() ? ",\n" : "\n");
    out += std::string("  ]}") + (i + 1 < kit["models"].size() ? ",\n" : "\n");
  }
  out += " ],\n \"meshes\": [\n";
  for (std::size_t i = 0; i < kit["meshes"].size(); ++i)
    out += "  " + kit["meshes"][i].dump() + (i + 1 < kit["meshes"].size() ? ",\n" : "\n");
  out += " ]\n}\n";
  return out;
}

}  // namespace meshkit_dump
