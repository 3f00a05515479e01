#pragma once
// The garage's components: the catalogue, the main-menu garage, the level's bus as the garage
// left it and the showroom of the first story level.

namespace engine {
class Registry;
}

namespace game {

void RegisterGarageComponents(engine::Registry& registry);

}  // namespace game
