#include "game/art/KitMeshes.h"

#include <string>

#include "engine/assets/Assets.h"
#include "game/art/Palette.h"
#include "game/art/Person.h"
#include "game/art/Roadside.h"
#include "game/art/RockFall.h"
#include "game/art/Scenery.h"
#include "game/art/TruckCrane.h"
#include "game/art/TyreTools.h"
#include "game/art/Vehicles.h"

namespace game::art {

using namespace engine::meshkit;
using engine::Mesh;

namespace {

void AddModel(std::vector<std::shared_ptr<engine::Mesh>>& out, MeshModel model) {
  for (MeshPart& part : model.parts) {
    auto mesh = std::make_shared<Mesh>(std::move(part.mesh));
    mesh->name = model.name + "/" + part.name;
    out.push_back(std::move(mesh));
  }
}

void AddMesh(std::vector<std::shared_ptr<engine::Mesh>>& out, Mesh mesh, const std::string& name) {
  mesh.name = name;
  out.push_back(std::make_shared<Mesh>(std::move(mesh)));
}

}  // namespace

std::vector<std::shared_ptr<engine::Mesh>> StandardMeshes() {
  std::vector<std::shared_ptr<engine::Mesh>> out;
  AddModel(out, CityBus());
  AddModel(out, Coach());
  AddModel(out, Car(CarStyle::Hatchback));
  AddModel(out, Car(CarStyle::Sedan));
  AddModel(out, Person(palette::kSignBlue));
  AddModel(out, TrafficLight());
  AddModel(out, Barrier());
  AddModel(out, RoadSign());
  AddModel(out, Crane());
  AddModel(out, TruckCrane());
  for (int variant = 1; variant <= 3; ++variant) AddMesh(out, Tree(variant), "Tree" + std::to_string(variant));
  AddMesh(out, Building(12.0f, 10.0f, 15.0f), "Building");
  AddMesh(out, Building(8.0f, 8.0f, 6.0f), "BuildingSmall");
  AddMesh(out, Building(20.0f, 16.0f, 36.0f), "BuildingTall");
  AddMesh(out, TrafficCone(), "Cone");
  for (std::uint32_t seed = 1; seed <= 3; ++seed) AddMesh(out, Rock(seed), "Rock" + std::to_string(seed));
  AddMesh(out, ScreeSlope(), "ScreeSlope");
  AddMesh(out, BusCabinLight(), "BusCabinLight");
  AddMesh(out, BusScreens(), "BusScreens");
  AddMesh(out, HeadlightBeam(), "HeadlightBeam");
  AddMesh(out, JackBase(), "JackBase");
  AddMesh(out, JackHead(), "JackHead");
  AddMesh(out, JackHandle(), "JackHandle");
  AddMesh(out, ScrewDrill(), "ScrewDrill");
  AddMesh(out, FlatTyre(), "FlatTyre");
  AddMesh(out, SpareTyre(), "SpareTyre");
  AddMesh(out, FoodBit(palette::kAmber), "FoodBit");
  AddMesh(out, FoodBit(palette::kSignBlue), "DrinkBit");
  AddModel(out, FuelPump());
  AddModel(out, WashGantry());
  AddMesh(out, Canopy(8.0f, 14.0f, palette::kRed, false), "FuelCanopy");
  AddMesh(out, Canopy(7.6f, 16.0f, palette::kSignBlue, true), "WashCanopy");
  AddMesh(out, MarkerArrow(), "MarkerArrow");
  AddMesh(out, WaterDrop(), "WaterDrop");
  AddMesh(out, WaterSheet(3.0f, 3.8f), "WaterSheet");
  return out;
}

void RegisterKitMeshes(engine::Assets& assets) {
  for (std::shared_ptr<engine::Mesh>& mesh : StandardMeshes()) assets.Add(std::move(mesh));
}

}  // namespace game::art
