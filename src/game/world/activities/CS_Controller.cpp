/*
 * Runs a machine's start and finish as mirrored steps: starting shows one object list and the
 * control canvas and hides the other list, completing reverses this, and each ends by firing its
 * scene event. Picks and drops are only passed on as events.
 */
#include "game/world/activities/CS_Controller.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "game/world/activities/CS_Pickable.h"

namespace game {

namespace {

void ShowAll(const std::vector<CS_Controller::ObjectRef>& objects, bool shown) {
  for (const auto& object : objects)
    if (object) object->SetActive(shown);
}

}  // namespace

void CS_Controller::ObjectDropped(CS_Pickable&) { onDropObject.Invoke(engine()); }

void CS_Controller::ObjectPicked(CS_Pickable&) { onPickupObject.Invoke(engine()); }

void CS_Controller::Inititate() {
  ShowAll(toOpen, true);
  // Hidden second, so an object in both lists ends up hidden here and shown on completion.
  ShowAll(toClose, false);
  if (controllerCanvas) controllerCanvas->SetEnabled(true);
  onStartOperation.Invoke(engine());
}

void CS_Controller::Inititate(engine::Ref<engine::GameObject> toPick) {
  // Stored before the start, so listeners of onStartOperation already find the target.
  toPickup = toPick;
  Inititate();
}

void CS_Controller::CompleteTask() {
  ShowAll(toOpen, false);
  ShowAll(toClose, true);
  if (controllerCanvas) controllerCanvas->SetEnabled(false);
  onCompleteOperation.Invoke(engine());
}

void CS_Controller::Register(engine::Registry& registry) {
  auto type = registry.Add<CS_Controller>("CS_Controller");
  Fields(type);
}

}  // namespace game
