#include "game/world/roadrules/RegisterRoadRulesComponents.h"

#include "engine/core/Registry.h"
#include "game/world/roadrules/ToolPlaza.h"

namespace game {

void RegisterRoadRulesComponents(engine::Registry& registry) {
  registry.Add<ToolPlaza>("ToolPlaza")
      .Field("oneTime", &ToolPlaza::oneTime)
      .Field("PaidPlaza", &ToolPlaza::PaidPlaza)
      .Op("ToolPlazaPaid", &ToolPlaza::ToolPlazaPaid);
}

}  // namespace game
