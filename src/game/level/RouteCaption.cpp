/*
 * Shows a caption and queues a timed hide that takes effect only for the newest one.
 */
#include "game/level/RouteCaption.h"

#include "engine/core/Registry.h"

namespace game {

void RouteCaption::ShowDirection(const std::string& caption) {
  if (text) text->text = caption;
  if (panel) panel->SetActive(true);
  // Captions at 0 s and 2 s get 1 and 2: at 3 s 1 no longer matches, at 5 s 2 does and hides the
  // panel.
  const int mine = ++shown_;
  Invoke(
      [this, mine] {
        if (mine == shown_ && panel) panel->SetActive(false);
      },
      kShowSeconds);
}

void RouteCaption::Register(engine::Registry& registry) {
  registry.Add<RouteCaption>("RouteCaption").Field("panel", &RouteCaption::panel).Field("text", &RouteCaption::text);
}

}  // namespace game
