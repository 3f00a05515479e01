/*
 * Registers Text under its name, with the inherited Fields first and then its own; the class holds
 * settings and does no layout or drawing here.
 */
#include "engine/ui/Text.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"

namespace engine {

void Text::Register(Registry& registry) {
  auto type = registry.Add<Text>("Text");
  Fields(type);
  type.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("bold", &Text::bold)
      .Field("bestFit", &Text::bestFit)
      .Field("bestFitMinSize", &Text::bestFitMinSize);
}

}  // namespace engine
