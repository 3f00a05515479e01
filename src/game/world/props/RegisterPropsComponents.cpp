/*
 * Passes one registry to the Register function of each prop component, which adds the type under a
 * string name along with the fields a scene can wire.
 */
#include "game/world/props/RegisterPropsComponents.h"

#include "engine/core/Registry.h"
#include "game/world/props/ActivateLeaves.h"
#include "game/world/props/ActiveRain.h"
#include "game/world/props/ActiveSnow.h"
#include "game/world/props/AnimateTexture.h"
#include "game/world/props/AnimatedObject.h"
#include "game/world/props/AnimationEventSystem.h"
#include "game/world/props/Animationtexture.h"
#include "game/world/props/AnimatorActivator.h"
#include "game/world/props/DeactiveRain.h"
#include "game/world/props/LeavesSystem.h"
#include "game/world/props/Object_Events.h"
#include "game/world/props/WaterSpray.h"
#include "game/world/props/scale_animation.h"

namespace game {

// A new prop component needs its include above and a call here. Changing a name string inside a
// Register function cuts off scenes that use the old name.
void RegisterPropsComponents(engine::Registry& registry) {
  // This and the next line register two separate types whose names differ in case and ending.
  AnimateTexture::Register(registry);
  Animationtexture::Register(registry);
  AnimatedObject::Register(registry);
  AnimationEventSystem::Register(registry);
  AnimatorActivator::Register(registry);
  scale_animation::Register(registry);
  Object_Events::Register(registry);
  WaterSpray::Register(registry);
  ActiveRain::Register(registry);
  DeactiveRain::Register(registry);
  ActiveSnow::Register(registry);
  LeavesSystem::Register(registry);
  ActivateLeaves::Register(registry);
}

}  // namespace game
