#include "game/world/activities/RoadClearing.h"

#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/activities/CranePickable.h"
#include "game/world/activities/MobileCraneController.h"

namespace game {

namespace {

// A dropped rock's box is solid; one on the road or on the hook is still a trigger.
bool Dropped(const CranePickable& rock) {
  const auto* box = rock.gameObject().GetComponent<engine::BoxCollider>();
  return rock.oneTimePickup && box != nullptr && !box->isTrigger;
}

}  // namespace

bool RoadClearing::AllDropped() const {
  bool any = false;
  for (const auto& rock : rocks) {
    if (!rock || !rock->gameObject().activeInHierarchy()) continue;
    any = true;
    if (!Dropped(*rock)) return false;
  }
  return any;
}

// A rock tells its drop before it lies on its destination (its box turns solid after the events),
// so the count is taken on the next frame.
void RoadClearing::RockDropped() { StartCoroutine(CountRocks()); }

engine::Routine RoadClearing::CountRocks() {
  co_await engine::NextFrame();
  if (cleared || !AllDropped()) co_return;
  cleared = true;
  if (!crane) co_return;
  crane->CompleteTask();
  crane->LevelFinshed();
}

void RoadClearing::Register(engine::Registry& registry) {
  using C = RoadClearing;
  registry.Add<C>("RoadClearing")
      .Field("rocks", &C::rocks)
      .Field("crane", &C::crane)
      .Field("cleared", &C::cleared)
      .Op("RockDropped", &C::RockDropped);
}

}  // namespace game
