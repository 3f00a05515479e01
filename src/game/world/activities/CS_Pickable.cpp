#include "game/world/activities/CS_Pickable.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"

namespace game {

// The generic object only tells its scene; what a pick or a drop moves is the subclass's.
void CS_Pickable::Dropped(engine::Collider&) { onDrop.Invoke(engine()); }

void CS_Pickable::PickedUp(engine::Collider&) { onPickup.Invoke(engine()); }

void CS_Pickable::Register(engine::Registry& registry) {
  auto type = registry.Add<CS_Pickable>("CS_Pickable");
  Fields(type);
}

}  // namespace game
