#pragma once
// Small components that exist only for the examples in examples/ and their scenes
// (content/scenes/Example*.json), and the street showcase's orbit camera (Showcase.json). They are
// not part of the game.

namespace engine {
class Registry;
}

namespace app {

void RegisterExampleComponents(engine::Registry& registry);

}  // namespace app
