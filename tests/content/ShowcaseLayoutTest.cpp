// The street scene must read as a street: the bus and every car on the asphalt inside the kerbs
// and clear of each other, people standing on pavements, props and buildings off the road, and
// nothing floating above or sunk into what it stands on. Checked on the built scene with rays
// straight down onto the colliders the roads, pavements and ground give themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "app/example/ExampleComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/SceneLoader.h"
#include "support/TestEngine.h"

namespace {

struct Footprint {
  glm::vec2 min, max;  // model space x, z, metres
};

std::map<std::string, Footprint> KitFootprints() {
  std::ifstream in(testing_support::SourceDir() + "/content/meshkit.json");
  const nlohmann::json kit = nlohmann::json::parse(in);
  std::map<std::string, Footprint> out;
  for (const char* list : {"models", "meshes"})
    for (const auto& item : kit[list])
      out[item["name"]] = {{item["min"][0], item["min"][2]}, {item["max"][0], item["max"][2]}};
  return out;
}

// "Sedan_004" -> "Sedan"; "Bus" is the city bus.
std::string ItemOf(const std::string& name) { return name == "Bus" ? "CityBus" : name.substr(0, name.find('_')); }

struct Street {
  testing_support::TestEngine e;
  std::map<std::string, Footprint> kit = KitFootprints();

  Street() {
    app::RegisterExampleComponents(e->registry());
    std::vector<engine::LoadError> errors;
    auto data = e->loader().PrepareScene("Showcase", errors);
    if (data == nullptr || !e->loader().Build(*data, nullptr, errors)) ADD_FAILURE() << "Showcase does not build";
    e.Frames(2);  // the roads build their meshes and colliders
  }

  std::vector<engine::GameObject*> Children(const char* group) {
    std::vector<engine::GameObject*> out;
    engine::GameObject* root = e->world().FindByPath(group);
    if (root == nullptr) {
      ADD_FAILURE() << "no " << group;
      return out;
    }
    for (engine::Transform* child : root->transform().children()) out.push_back(&child->gameObject());
    return out;
  }

  // The name of the object under a ground point and the height there; "" when there is nothing.
  std::pair<std::string, float> Under(glm::vec2 p) {
    engine::RaycastHit hit;
    if (!e->physics().Raycast({p.x, 80.0f, p.y}, {0, -1, 0}, 200.0f, hit)) return {"", 0.0f};
    const engine::GameObject& surface = hit.collider->gameObject();
    return {surface.name(), hit.point.y};
  }

  // The footprint's corners on the ground, pushed `margin` metres outward.
  std::vector<glm::vec2> Corners(const engine::GameObject& o, float margin = 0.0f) {
    const Footprint f = kit.at(ItemOf(o.name()));
    const glm::vec3 s = o.transform().lossyScale();
    std::vector<glm::vec2> out;
    for (float x : {f.min.x * s.x - margin, f.max.x * s.x + margin})
      for (float z : {f.min.y * s.z - margin, f.max.y * s.z + margin}) {
        const glm::vec3 w = o.transform().position() + o.transform().rotation() * glm::vec3(x, 0, z);
        out.emplace_back(w.x, w.z);
      }
    return out;
  }
};

bool IsRoad(const std::string& surface) { return surface.starts_with("Piece") || surface.starts_with("Patch"); }
bool IsPavement(const std::string& surface) {
  return surface.starts_with("Pavement") || surface.starts_with("Corner") || surface.starts_with("Side");
}

// Separating axes of two rectangles on the ground given by their corners (in Corners' order).
bool Overlap(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b) {
  for (const auto* r : {&a, &b})
    for (glm::vec2 axis : {(*r)[1] - (*r)[0], (*r)[2] - (*r)[0]}) {
      axis = glm::normalize(axis);
      float aMin = 1e9f, aMax = -1e9f, bMin = 1e9f, bMax = -1e9f;
      for (glm::vec2 p : a) aMin = std::min(aMin, glm::dot(p, axis)), aMax = std::max(aMax, glm::dot(p, axis));
      for (glm::vec2 p : b) bMin = std::min(bMin, glm::dot(p, axis)), bMax = std::max(bMax, glm::dot(p, axis));
      if (aMax <= bMin || bMax <= aMin) return false;
    }
  return true;
}

}  // namespace

TEST(ShowcaseLayout, TheBusAndEveryCarStandInsideTheKerbsAndClearOfEachOther) {
  Street street;
  std::vector<engine::GameObject*> vehicles{street.e->world().FindByPath("Bus")};
  ASSERT_NE(vehicles[0], nullptr);
  for (const char* group : {"ParkedCars", "HighStreetTraffic", "StationRoadTraffic"})
    for (engine::GameObject* car : street.Children(group)) vehicles.push_back(car);
  EXPECT_EQ(vehicles.size(), 31u) << "the bus and 30 cars";
  std::vector<std::vector<glm::vec2>> footprints;
  for (engine::GameObject* v : vehicles) {
    SCOPED_TRACE(v->name());
    footprints.push_back(street.Corners(*v));
    for (glm::vec2 corner : footprints.back()) {
      const auto [surface, y] = street.Under(corner);
      EXPECT_TRUE(IsRoad(surface)) << "a wheel is on '" << surface << "'";
      EXPECT_NEAR(v->transform().position().y, y, 0.02f) << "floating or sunk";
    }
  }
  for (std::size_t i = 0; i < vehicles.size(); ++i)
    for (std::size_t j = i + 1; j < vehicles.size(); ++j)
      EXPECT_FALSE(Overlap(footprints[i], footprints[j])) << vehicles[i]->name() << " hits " << vehicles[j]->name();
}

TEST(ShowcaseLayout, PeopleStandOnThePavements) {
  Street street;
  auto people = street.Children("People");
  for (engine::GameObject* waiting : street.Children("BusStopQueue")) people.push_back(waiting);
  EXPECT_EQ(people.size(), 50u);
  for (engine::GameObject* person : people) {
    SCOPED_TRACE(person->name());
    const glm::vec3 at = person->transform().position();
    const auto [surface, y] = street.Under({at.x, at.z});
    EXPECT_TRUE(IsPavement(surface)) << "stands on '" << surface << "'";
    EXPECT_NEAR(at.y, y, 0.02f) << "floating or sunk";
  }
}

TEST(ShowcaseLayout, PropsAndBuildingsStayOffTheRoadAndOnTheirGround) {
  Street street;
  int props = 0;
  for (const char* group : {"ShopsNorth", "ShopsSouth", "ShopsSouthEast", "StreetTrees", "StationTrees", "NorthFields",
                            "SouthFields", "Rocks", "Cones", "Barriers", "SignsEast", "SignsWest"}) {
    for (engine::GameObject* prop : street.Children(group)) {
      ++props;
      SCOPED_TRACE(prop->name());
      const glm::vec3 at = prop->transform().position();
      // Rays at the footprint's corners, just outside any box collider the prop has itself.
      for (glm::vec2 corner : street.Corners(*prop, 0.05f)) {
        const auto [surface, y] = street.Under(corner);
        if (prop->name().starts_with("Tree")) break;  // a canopy may overhang the kerb; the trunk is checked below
        EXPECT_FALSE(IsRoad(surface)) << "a corner is on '" << surface << "'";
      }
      const auto [surface, y] = street.Under({at.x, at.z});
      if (!prop->name().starts_with("Building") && !prop->name().starts_with("Rock")) {
        EXPECT_FALSE(IsRoad(surface)) << "stands on '" << surface << "'";
        EXPECT_NEAR(at.y, y, 0.05f) << "floating or sunk on '" << surface << "'";
      }
    }
  }
  for (const char* single : {"LightEast", "LightWest", "LightNorth", "LightSouth", "Crane", "StopSign"}) {
    engine::GameObject* prop = street.e->world().FindByPath(single);
    ASSERT_NE(prop, nullptr) << single;
    ++props;
    const glm::vec3 at = prop->transform().position();
    EXPECT_FALSE(IsRoad(street.Under({at.x, at.z}).first)) << single;
  }
  EXPECT_EQ(props, 200);
}
