/*
 * Gives scripts named components to work on and two scenes to load. The registry part ties names
 * such as Gauge.count to members, which is how set, check and call lines reach them. The scene
 * part stores builders that run at each load and make new objects, parents before children.
 */
#include "app/ScriptTestScene.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace script_test {

void AddYard(engine::Engine& engine) {
  engine.registry()
      .Add<Gauge>("Gauge")
      .Field("count", &Gauge::count)
      .Field("frames", &Gauge::frames)
      .Field("speed", &Gauge::speed)
      .Field("label", &Gauge::label)
      .Field("offset", &Gauge::offset)
      .Field("target", &Gauge::target)
      .Field("stops", &Gauge::stops)
      .Op("Add", &Gauge::Add)
      .Op("Rename", &Gauge::Rename);
  engine.registry().Add<Visits>("Visits").Field("enters", &Visits::enters);
  engine.scenes().RegisterScene("Yard", [](engine::Engine& e) {
    engine::World& w = e.world();
    engine::GameObject& yard = w.CreateObject("Yard");
    yard.AddComponent<Gauge>();
    w.CreateObject("Meter", &yard.transform()).AddComponent<Gauge>();
    engine::GameObject& shed = w.CreateObject("Shed", &yard.transform());
    w.CreateObject("Lamp", &shed.transform());
    w.CreateObject("Office");
    engine::GameObject& panel = w.CreateObject("Panel");
    // The meter must already exist here, since the lookup is not tested. The listener holds a Ref
    // and tests it at each click before adding.
    engine::Ref<Gauge> meter(w.FindByPath("Yard/Meter")->GetComponent<Gauge>());
    w.CreateObject("Go", &panel.transform()).AddComponent<engine::Button>().onClick.AddListener([meter] {
      if (meter) meter->Add(1);
    });
    w.CreateObject("Locked", &panel.transform()).AddComponent<engine::Button>().interactable = false;

    engine::GameObject& zone = w.CreateObject("Zone");
    zone.transform().SetPosition({20, 0, 0});
    // The centre is relative to the object, so the box spans x 18 to 22 and y -1 to 3. The bus
    // starts well outside it.
    auto& volume = zone.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.size = glm::vec3(4.0f);
    volume.center = {0, 1, 0};
    zone.AddComponent<Visits>();
    engine::GameObject& bus = w.CreateObject("Bus");
    bus.transform().SetPosition({0, 1, 0});
    bus.AddComponent<engine::BoxCollider>();
    // Kinematic, so gravity does not pull the bus away from where a script places it.
    bus.AddComponent<engine::Rigidbody>().isKinematic = true;
    w.CreateObject("Marker").transform().SetPosition({5, 0, 5});
    engine::GameObject& wall = w.CreateObject("Wall");
    wall.transform().SetPosition({0, 0, 9});
    wall.AddComponent<engine::BoxCollider>();
  });
  // Gate stays at the origin, which lets a wait for another position time out.
  engine.scenes().RegisterScene("Depot", [](engine::Engine& e) { e.world().CreateObject("Gate"); });
}

}  // namespace script_test
