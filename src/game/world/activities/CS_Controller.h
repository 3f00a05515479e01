#pragma once
// A machine that picks objects up and drops them (a crane): what it shows and hides while it
// works, its control canvas, the object it is after, and the events its scene wires to the
// start, the end, each pick and each drop.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ActionList.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Registry;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class CS_Pickable;

class CS_Controller : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  std::vector<ObjectRef> toOpen;   // shown when the operation starts, hidden when it completes
  std::vector<ObjectRef> toClose;  // hidden when it starts, shown when it completes
  engine::Ref<engine::Canvas> controllerCanvas;
  ObjectRef toPickup;  // the guide line's target
  engine::ActionList onStartOperation;
  engine::ActionList onCompleteOperation;
  engine::ActionList onPickupObject;
  engine::ActionList onDropObject;
  bool isInitiated = false;  // the controls move the machine only while set

  virtual void ObjectDropped(CS_Pickable& p);
  virtual void ObjectPicked(CS_Pickable& p);
  virtual void Inititate();
  virtual void Inititate(engine::Ref<engine::GameObject> toPick);
  virtual void CompleteTask();

  // The base fields and operations, for the registration of each machine type.
  template <class T>
  static engine::TypeBuilder<T>& Fields(engine::TypeBuilder<T>& type);

  static void Register(engine::Registry& registry);
};

}  // namespace game

#include "engine/core/Registry.h"

namespace game {

// A base member as a member of the registered type, which the registry's builder wants.
template <class T, class F, class B>
F T::*AsMemberOf(F B::*member) {
  return static_cast<F T::*>(member);
}

template <class T>
engine::TypeBuilder<T>& CS_Controller::Fields(engine::TypeBuilder<T>& type) {
  using C = CS_Controller;
  return type.Field("toOpen", AsMemberOf<T>(&C::toOpen))
      .Field("toClose", AsMemberOf<T>(&C::toClose))
      .Field("controllerCanvas", AsMemberOf<T>(&C::controllerCanvas))
      .Field("toPickup", AsMemberOf<T>(&C::toPickup))
      .Field("onStartOperation", AsMemberOf<T>(&C::onStartOperation))
      .Field("onCompleteOperation", AsMemberOf<T>(&C::onCompleteOperation))
      .Field("onPickupObject", AsMemberOf<T>(&C::onPickupObject))
      .Field("onDropObject", AsMemberOf<T>(&C::onDropObject))
      .Field("isInitiated", AsMemberOf<T>(&C::isInitiated))
      .Op("Inititate", std::function<void(T&)>([](T& t) { t.Inititate(); }))
      .Op("CompleteTask", std::function<void(T&)>([](T& t) { t.CompleteTask(); }));
}

}  // namespace game
