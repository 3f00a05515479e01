#pragma once
// The caption under a spoken direction on the driving screen: shown with the voice prompt, hidden
// again kShowSeconds later (a newer caption keeps its full time).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/modes/DirectionCaptions.h"

namespace engine {
class Registry;
}

namespace game {

class RouteCaption : public engine::Component, public DirectionCaptions {
 public:
  static constexpr float kShowSeconds = 3.0f;  // game time

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> text;

  void ShowDirection(const std::string& caption) override;

  static void Register(engine::Registry& registry);

 private:
  int shown_ = 0;  // captions shown so far; only the newest one's timer hides the panel
};

}  // namespace game
