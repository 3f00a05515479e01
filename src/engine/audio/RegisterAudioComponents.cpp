#include "engine/scene/EngineComponents.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterAudioComponents(Registry& /*registry*/) {}

}  // namespace engine
