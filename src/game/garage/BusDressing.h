#pragma once
// How a garage bus is dressed: a paint colour over a plain texture, a wrap texture under white,
// one rim set shown in place of the others. The main-menu garage and the level's bus share it, so
// the bus the player drives looks the way it left the garage.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/garage/Rims.h"

namespace game {

class BusDressing {
 public:
  using Materials = std::vector<std::shared_ptr<engine::Material>>;

  // Every body material gets `white` as its texture and `colour` as its colour.
  static void Paint(const Materials& mats, const std::shared_ptr<engine::Texture>& white, const glm::vec4& colour);
  // Every body material gets `wrap` as its texture, under white.
  static void Wrap(const Materials& mats, const std::shared_ptr<engine::Texture>& wrap);
  // Shows rim set `i`: set 0 by drawing the bus's own wheels again, any other by hiding the
  // own wheels' meshes (their objects stay, the wheels still turn) and showing set i's objects.
  // Every other set is hidden. Returns false, changing nothing, for a set the bus does not have.
  static bool FitRims(const std::vector<engine::Ref<Rims>>& rims, int i);
};

}  // namespace game
