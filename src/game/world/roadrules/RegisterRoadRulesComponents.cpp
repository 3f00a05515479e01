/*
 * Passes one registry to the Register function of each road rule component, from signals and
 * police checks to toll and railway zones. Interfaces such as CrossingSignal have no entry, since
 * they are abstract and only the components that implement them can be created.
 */
#include "game/world/roadrules/RegisterRoadRulesComponents.h"

#include "engine/core/Registry.h"
#include "game/world/roadrules/AccidentPopUp.h"
#include "game/world/roadrules/ActiveTrainArea.h"
#include "game/world/roadrules/CityToolBoth.h"
#include "game/world/roadrules/DecreaseTraffic.h"
#include "game/world/roadrules/Document.h"
#include "game/world/roadrules/DocumentSystem.h"
#include "game/world/roadrules/OverspeedingFine.h"
#include "game/world/roadrules/SignalLightCycle.h"
#include "game/world/roadrules/SignalTimeCount.h"
#include "game/world/roadrules/StartCheckingSppedLimit.h"
#include "game/world/roadrules/ToolBoth.h"
#include "game/world/roadrules/ToolPlaza.h"
#include "game/world/roadrules/TrafficData.h"
#include "game/world/roadrules/TrafficLightHolder.h"
#include "game/world/roadrules/TrafficLightStatus.h"
#include "game/world/roadrules/TrainActivator.h"
#include "game/world/roadrules/TrainPass.h"
#include "game/world/roadrules/activePolice.h"

namespace game {

// A new road rule component needs its include above, because the call uses its full class, and a
// line here.
void RegisterRoadRulesComponents(engine::Registry& registry) {
  TrafficLightStatus::Register(registry);
  SignalTimeCount::Register(registry);
  TrafficLightHolder::Register(registry);
  SignalLightCycle::Register(registry);
  StartCheckingSppedLimit::Register(registry);
  OverspeedingFine::Register(registry);
  activePolice::Register(registry);
  // Document and DocumentSystem need separate entries: the system's documents field refers to
  // Document components that sit on their own objects.
  Document::Register(registry);
  DocumentSystem::Register(registry);
  ToolPlaza::Register(registry);
  ToolBoth::Register(registry);
  CityToolBoth::Register(registry);
  TrainActivator::Register(registry);
  TrainPass::Register(registry);
  ActiveTrainArea::Register(registry);
  DecreaseTraffic::Register(registry);
  AccidentPopUp::Register(registry);
  TrafficData::Register(registry);
}

}  // namespace game
