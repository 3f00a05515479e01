#pragma once
// A rock the crane clears: it hangs on the hook once the hook touches it (only the first time),
// and stays where it is carried onto, its collider then solid.

#include "game/world/activities/CS_Pickable.h"

namespace game {

class CranePickable : public CS_Pickable {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void Dropped(engine::Collider& col) override;
  void PickedUp(engine::Collider& col) override;
  // The trigger handler as the scene's own operation.
  virtual void Touched(engine::Collider& other);

  static void Register(engine::Registry& registry);
};

}  // namespace game
