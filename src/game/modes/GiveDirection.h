#pragma once
// A trigger before a junction that tells the driver which way to go: the first set flag of Left,
// Right, ExitLeft, ExitRight, Forward picks the voice prompt (and its caption). Every entry of the
// bus speaks again; with no flag set it stays silent. Each prompt is logged as
// "direction: CAPTION (trigger name)".

#include <string_view>

#include "engine/core/Component.h"
#include "game/core/SoundType.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class GiveDirection : public engine::Component {
 public:
  bool Left = false;
  bool Right = false;
  bool ExitLeft = false;
  bool ExitRight = false;
  bool Forward = false;

  // The prompt the flags pick and its caption; false with no flag set.
  bool Prompt(SoundType& sound, std::string_view& caption) const;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
