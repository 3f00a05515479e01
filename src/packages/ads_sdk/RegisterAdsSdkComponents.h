#pragma once
// Registers the advertising SDK's components so that scene files can name them.

namespace engine {
class Registry;
}

namespace ads {

void RegisterAdsSdkComponents(engine::Registry& registry);

}  // namespace ads
