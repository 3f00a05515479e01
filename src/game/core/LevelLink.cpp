/*
 * Maps each world to its live level object through one static list, which lookups scan and
 * attaching prunes.
 */
#include "game/core/LevelLink.h"

namespace game {

std::vector<engine::Ref<engine::GameObject>> LevelLink::levels_;

engine::GameObject* LevelLink::Object(const engine::World& world) {
  for (const auto& ref : levels_)
    if (engine::GameObject* level = ref.Get(); level != nullptr && &level->world() == &world) return level;
  return nullptr;
}

void LevelLink::Attach(engine::GameObject& level) {
  // Lookups skip empty refs anyway; erasing them here keeps the list from growing with every
  // scene.
  std::erase_if(levels_, [](const engine::Ref<engine::GameObject>& ref) { return !ref; });
  if (Object(level.world()) == nullptr) levels_.emplace_back(&level);
}

}  // namespace game
