/*
 * Adds to uvOffset before looking for the renderer, so the total depends on elapsed time alone,
 * and then overwrites the material's offset with that total.
 */
#include "game/world/props/Animationtexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Renderer.h"

namespace game {

void Animationtexture::LateUpdate() {
  uvOffset += Animationspeed * time().deltaTime();
  auto* renderer = gameObject().GetComponent<engine::Renderer>();
  if (renderer != nullptr && renderer->enabled()) renderer->material().mainTextureOffset = uvOffset;
}

void Animationtexture::Register(engine::Registry& registry) {
  registry.Add<Animationtexture>("Animationtexture").Field("Animationspeed", &Animationtexture::Animationspeed);
}

}  // namespace game
