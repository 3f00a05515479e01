#pragma once
// An object a machine can pick up (a rock for the crane): the tags of the claw that takes it and
// of the place it is dropped on, the events wired to both, and the machine that holds it.

#include <string>

#include "engine/core/Component.h"
#include "engine/scene/ActionList.h"

namespace engine {
class Collider;
class Registry;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class CS_Controller;

class CS_Pickable : public engine::Component {
 public:
  engine::ActionList onPickup;
  engine::ActionList onDrop;
  std::string tagOfClaw;
  std::string tagOfDestination;
  bool oneTimePickup = false;  // set once picked: the claw no longer picks it
  engine::Ref<CS_Controller> controller;

  virtual void Dropped(engine::Collider& col);
  virtual void PickedUp(engine::Collider& col);

  template <class T>
  static engine::TypeBuilder<T>& Fields(engine::TypeBuilder<T>& type);

  static void Register(engine::Registry& registry);
};

}  // namespace game

#include "engine/core/Registry.h"
#include "game/world/activities/CS_Controller.h"

namespace game {

template <class T>
engine::TypeBuilder<T>& CS_Pickable::Fields(engine::TypeBuilder<T>& type) {
  using C = CS_Pickable;
  return type.Field("onPickup", AsMemberOf<T>(&C::onPickup))
      .Field("onDrop", AsMemberOf<T>(&C::onDrop))
      .Field("tagOfClaw", AsMemberOf<T>(&C::tagOfClaw))
      .Field("tagOfDestination", AsMemberOf<T>(&C::tagOfDestination))
      .Field("oneTimePickup", AsMemberOf<T>(&C::oneTimePickup))
      .Field("controller", AsMemberOf<T>(&C::controller));
}

}  // namespace game
