#pragma once
// Registers the advert components so that scene files can name them.

namespace engine {
class Registry;
}

namespace game {

void RegisterAdsComponents(engine::Registry& registry);

}  // namespace game
