/*
 * Writes paint or wrap straight into the given materials and switches rim sets by two different
 * means. It keeps no state, so the last call decides the look.
 */
#include "game/garage/BusDressing.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

void DrawMeshes(engine::GameObject& wheel, bool drawn) {
  for (auto* renderer : wheel.GetComponentsInChildren<engine::Renderer>(true)) renderer->SetEnabled(drawn);
}

}  // namespace

void BusDressing::Paint(const Materials& mats, const std::shared_ptr<engine::Texture>& white, const glm::vec4& colour) {
  for (const auto& material : mats) {
    if (!material) continue;
    material->mainTexture = white;
    material->color = colour;
  }
}

void BusDressing::Wrap(const Materials& mats, const std::shared_ptr<engine::Texture>& wrap) {
  for (const auto& material : mats) {
    if (!material) continue;
    material->mainTexture = wrap;
    // Clears the colour an earlier Paint left on the material.
    material->color = glm::vec4(1.0f);
  }
}

bool BusDressing::FitRims(const std::vector<engine::Ref<Rims>>& rims, int i) {
  // Tested before anything is touched, so a refused index keeps the present wheels.
  if (i < 0 || static_cast<size_t>(i) >= rims.size() || !rims[static_cast<size_t>(i)]) return false;
  if (rims.front())
    for (engine::GameObject* wheel : rims.front()->Wheels()) DrawMeshes(*wheel, i == 0);
  // Set 0 was handled through its renderers above. With i = 2 of three sets, set 0 is undrawn, set
  // 1 inactive and set 2 active; with i = 0 the loop hides each later set.
  for (size_t set = 1; set < rims.size(); ++set) {
    if (!rims[set]) continue;
    for (engine::GameObject* wheel : rims[set]->Wheels()) wheel->SetActive(static_cast<int>(set) == i);
  }
  return true;
}

}  // namespace game
