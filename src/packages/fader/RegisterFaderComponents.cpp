/*
 * Forwards the registry to ScreenFader, whose own Register names its scene fields.
 */
#include "packages/fader/RegisterFaderComponents.h"

#include "engine/core/Registry.h"
#include "packages/fader/ScreenFader.h"

namespace fader {

void RegisterFaderComponents(engine::Registry& registry) { ScreenFader::Register(registry); }

}  // namespace fader
