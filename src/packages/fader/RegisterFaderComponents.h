#pragma once
// Registers the fader package's components so that scene files can name them.

namespace engine {
class Registry;
}

namespace fader {

void RegisterFaderComponents(engine::Registry& registry);

}  // namespace fader
