#pragma once
// Registers the traffic package's components so that scene files can name them.

namespace engine {
class Registry;
}

namespace traffic {

void RegisterTrafficComponents(engine::Registry& registry);

}  // namespace traffic
