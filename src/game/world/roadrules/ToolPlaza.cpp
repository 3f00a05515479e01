#include "game/world/roadrules/ToolPlaza.h"

#include "engine/core/Registry.h"

namespace game {

void ToolPlaza::Register(engine::Registry& registry) {
  registry.Add<ToolPlaza>("ToolPlaza")
      .Field("oneTime", &ToolPlaza::oneTime)
      .Field("PaidPlaza", &ToolPlaza::PaidPlaza)
      .Op("ToolPlazaPaid", &ToolPlaza::ToolPlazaPaid);
}

}  // namespace game
