#pragma once
// One bus of the garage's catalogue, set in the scene: the model on show, its rim sets, paint
// colours and wrap textures, the body materials they recolour, its price and its row of wrap
// buttons. Its place in the catalogue is the bus number used everywhere (SaveData::busDatas,
// SaveData::currentBus).

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/garage/Rims.h"

namespace engine {
class Registry;
}

namespace game {

class BusData : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Bus;                     // the model shown in the garage
  std::vector<engine::Ref<Rims>> rims;                     // entry 0: the bus's own wheels
  std::vector<glm::vec4> paints;                           // by paint index
  std::vector<std::shared_ptr<engine::Texture>> wraps;     // by wrap index
  std::shared_ptr<engine::Texture> White;                  // plain texture under a paint colour
  std::vector<std::shared_ptr<engine::Material>> BusMats;  // the body materials paints and wraps recolour
  bool Unlocked = true;                                    // paints can be changed on this bus
  int price = 0;                                           // coins
  engine::Ref<engine::GameObject> WrapList;                // this bus's row of wrap buttons

  static void Register(engine::Registry& registry);
};

}  // namespace game
