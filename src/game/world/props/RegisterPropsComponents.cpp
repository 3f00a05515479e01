#include "game/world/props/RegisterPropsComponents.h"

#include "engine/core/Registry.h"
#include "game/world/props/AnimateTexture.h"
#include "game/world/props/AnimatedObject.h"
#include "game/world/props/AnimationEventSystem.h"
#include "game/world/props/Animationtexture.h"
#include "game/world/props/AnimatorActivator.h"
#include "game/world/props/Object_Events.h"
#include "game/world/props/WaterSpray.h"
#include "game/world/props/scale_animation.h"

namespace game {

void RegisterPropsComponents(engine::Registry& registry) {
  AnimateTexture::Register(registry);
  Animationtexture::Register(registry);
  AnimatedObject::Register(registry);
  AnimationEventSystem::Register(registry);
  AnimatorActivator::Register(registry);
  scale_animation::Register(registry);
  Object_Events::Register(registry);
  WaterSpray::Register(registry);
}

}  // namespace game
