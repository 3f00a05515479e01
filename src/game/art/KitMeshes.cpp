/*
 * Builds the kit's meshes by calling the art builders one after another and hands them to the
 * asset store under fixed names. Builders that return a model with parts go through AddModel,
 * which makes one mesh per part; single meshes go through AddMesh, which names them. Both append
 * to one list in StandardMeshes, and RegisterKitMeshes moves that list into the assets. Names are
 * the link to the scenes, so renaming an entry breaks the scenes that use it.
 */
#include "game/art/KitMeshes.h"

#include <string>

#include "engine/assets/Assets.h"
#include "game/art/Animals.h"
#include "game/art/Countryside.h"
#include "game/art/CutsceneProps.h"
#include "game/art/GarageBuses.h"
#include "game/art/Palette.h"
#include "game/art/Person.h"
#include "game/art/RoadRules.h"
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

// Takes the model by value so that its meshes can be moved out instead of copied. The prefix is
// the model's own name: GarageBus(0) yields "TownBus/Body", "TownBus/Windows" and so on. Pivots
// are dropped here.
void AddModel(std::vector<std::shared_ptr<engine::Mesh>>& out, MeshModel model) {
  for (MeshPart& part : model.parts) {
    auto mesh = std::make_shared<Mesh>(std::move(part.mesh));
    mesh->name = model.name + "/" + part.name;
    out.push_back(std::move(mesh));
  }
}

// Overwrites whatever name the builder set, so one builder can serve several entries, as FoodBit
// does for "FoodBit" and "DrinkBit".
void AddMesh(std::vector<std::shared_ptr<engine::Mesh>>& out, Mesh mesh, const std::string& name) {
  mesh.name = name;
  out.push_back(std::make_shared<Mesh>(std::move(mesh)));
}

}  // namespace

// Builds everything afresh at each call and keeps no copy, so call it once and hold the result.
// Names must stay unique, since a later mesh replaces an earlier one of the same name when
// registered.
std::vector<std::shared_ptr<engine::Mesh>> StandardMeshes() {
  std::vector<std::shared_ptr<engine::Mesh>> out;
  AddModel(out, CityBus());
  AddModel(out, Coach());
  for (int bus = 0; bus < static_cast<int>(GarageBusNames().size()); ++bus) AddModel(out, GarageBus(bus));
  // RimWheel clamps its style to 1 to 6, so a larger limit here would only add copies of the sixth
  // rim under new names.
  for (int style = 1; style <= 6; ++style) AddMesh(out, RimWheel(style), "Rim" + std::to_string(style));
  AddMesh(out, TurnPlatform(), "TurnPlatform");
  AddModel(out, Car(CarStyle::Hatchback));
  AddModel(out, Car(CarStyle::Sedan));
  AddModel(out, Car(CarStyle::Van));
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
  AddMesh(out, Hill(), "Hill");
  AddMesh(out, GrassField(), "GrassField");
  AddMesh(out, SchoolSign(), "SchoolSign");
  for (int variant = 1; variant <= 2; ++variant) AddMesh(out, SnowTree(variant), "SnowTree" + std::to_string(variant));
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
  AddModel(out, Cow(palette::kWhite));
  AddModel(out, Camel());
  AddMesh(out, Airplane(), "Airplane");
  AddMesh(out, Runway(320.0f, 30.0f), "Runway");
  AddMesh(out, ZebraStripe(3.0f), "ZebraStripe");
  AddMesh(out, DoorLeaf(), "DoorLeaf");
  AddMesh(out, SignBoard(palette::kRed), "HotelSign");
  AddMesh(out, RailTrack(), "RailTrack");
  AddMesh(out, Locomotive(), "Locomotive");
  AddMesh(out, Wagon(), "Wagon");
  AddMesh(out, CrossingSign(), "CrossingSign");
  // AddModel has no name argument, so this second barrier gets its name through the builder;
  // otherwise its parts would clash with those of the plain Barrier() above.
  AddModel(out, Barrier(6.8f, "CrossingBarrier"));
  AddMesh(out, TollBooth(), "TollBooth");
  AddMesh(out, Canopy(18.0f, 9.0f, palette::kSignBlue, true), "TollCanopy");
  AddMesh(out, SpeedSign(), "SpeedSign");
  AddMesh(out, PoliceLights(), "PoliceLights");
  AddMesh(out, LampGlare(palette::kRed), "GlareRed");
  AddMesh(out, LampGlare(palette::kAmber), "GlareAmber");
  AddMesh(out, LampGlare(palette::kGreen), "GlareGreen");
  return out;
}

void RegisterKitMeshes(engine::Assets& assets) {
  // The reference is not const so that each pointer can be moved out of the temporary list, which
  // lives until the loop ends.
  for (std::shared_ptr<engine::Mesh>& mesh : StandardMeshes()) assets.Add(std::move(mesh));
}

}  // namespace game::art
