/*
 * Keeps one record per finger between calls of Process and takes it through Begin, Move and Finish
 * as the touch's phase changes. Begin chooses the press, click and drag handlers by walking up
 * from the raycast hit; Move can drop them but picks no new ones, so a finger stays bound to what
 * it came down on, while the hover handler follows the finger. Pointer events go out through Send,
 * which checks the target again because game code run by an earlier event may have disabled it.
 * Process needs the full list of current touches, since a finger missing from it is finished as
 * canceled.
 */
#include "engine/ui/PointerDispatcher.h"

#include <exception>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Component* PointerDispatcher::FindHandler(GameObject* from, unsigned events) {
  if (from == nullptr) return nullptr;
  for (const Transform* t = &from->transform(); t != nullptr; t = t->parent())
    for (const auto& c : t->gameObject().components()) {
      // A disabled handler is passed over rather than ending the search, so an ancestor can take
      // the event instead.
      if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
      auto* handler = dynamic_cast<PointerHandler*>(c.get());
      // One shared bit is enough. A handler that takes Press (1 | 2 = 3) gives 3 & 4 = 0 for
      // Click, so the walk goes on to its parent.
      if (handler && (handler->HandledPointerEvents() & events) != 0) return c.get();
    }
  return nullptr;
}

// Handlers run game code: one that throws is logged and the touch goes on.
template <class Fn>
void PointerDispatcher::Send(const Ref<Component>& target, Fn&& fn) {
  // HandledPointerEvents is not asked again here: a handler found by its Down bit also gets the
  // up, and one found by a single drag bit gets begin, drag and end.
  Component* c = target.Get();
  if (c == nullptr || !c->isActiveAndEnabled()) return;
  auto* handler = dynamic_cast<PointerHandler*>(c);
  if (handler == nullptr) return;
  try {
    fn(*handler);
  } catch (const std::exception& e) {
    log_.Error(std::string("pointer event on '") + c->gameObject().Path() + "': " + e.what());
  }
}

void PointerDispatcher::Process(const std::vector<Touch>& touches) {
  std::set<int> seen;
  for (const Touch& touch : touches) {
    seen.insert(touch.fingerId);
    auto it = pointers_.find(touch.fingerId);
    if (touch.phase == TouchPhase::Began) {
      if (it != pointers_.end()) Finish(it->second, true);  // a lift we never saw
      Pointer& p = pointers_[touch.fingerId];
      // The map entry may be the one just finished, so it is reset before Begin fills it.
      p = Pointer{};
      Begin(p, touch);
      continue;
    }
    if (it == pointers_.end()) continue;  // began before the UI was listening
    Pointer& p = it->second;
    // Runs before Finish even for a touch that ends in this call, so the click test uses the place
    // where the finger was lifted.
    if (touch.phase == TouchPhase::Moved || touch.deltaPosition != glm::vec2(0.0f)) Move(p, touch);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      Finish(p, touch.phase == TouchPhase::Canceled);
      pointers_.erase(it);
    }
  }
  // Fingers that vanished without an Ended (input was reset): let go without clicks.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    Finish(it->second, true);
    it = pointers_.erase(it);
  }
}

void PointerDispatcher::Begin(Pointer& p, const Touch& touch) {
  p.event.pointerId = touch.fingerId;
  p.event.position = p.event.pressPosition = touch.position;
  p.event.delta = glm::vec2(0.0f);
  GameObject* hit = ui_.Raycast(touch.position);
  // The old focus is dropped before the down event goes out, so the pressed handler runs with that
  // already settled.
  ReleaseFocusUnlessUnder(hit);
  Hover(p, hit);
  p.press = FindHandler(hit, PointerEvents::Down);
  p.click = FindHandler(hit, PointerEvents::Click);
  p.drag = FindHandler(hit, PointerEvents::Dragging);
  Send(p.press, [&](PointerHandler& h) { h.OnPointerDown(p.event); });
}

void PointerDispatcher::Move(Pointer& p, const Touch& touch) {
  p.event.position = touch.position;
  p.event.delta = touch.deltaPosition;
  Hover(p, ui_.Raycast(touch.position));
  // Measured from the press point, not the last position: from (100, 100) to (106, 108) is a
  // length of 10, which starts a drag at the default threshold. Once set, dragging stays on even
  // if the finger comes back.
  if (!p.dragging && p.drag && glm::length(touch.position - p.event.pressPosition) >= dragThreshold) {
    p.dragging = true;
    // Someone else takes the drag (a list scrolled from one of its buttons): the press is over.
    if (p.drag.Get() != p.press.Get()) {
      Send(p.press, [&](PointerHandler& h) { h.OnPointerUp(p.event); });
      // Cleared so that Finish does not send a second up.
      p.press = nullptr;
    }
    if (p.drag.Get() != p.click.Get()) p.click = nullptr;
    Send(p.drag, [&](PointerHandler& h) { h.OnBeginDrag(p.event); });
  }
  if (p.dragging) Send(p.drag, [&](PointerHandler& h) { h.OnDrag(p.event); });
}

void PointerDispatcher::Finish(Pointer& p, bool canceled) {
  Send(p.press, [&](PointerHandler& h) { h.OnPointerUp(p.event); });
  if (!canceled && p.click) {
    GameObject* under = ui_.Raycast(p.event.position);
    // Handlers are compared, not elements, so a finger that slides from a button's label to its
    // background still clicks.
    if (FindHandler(under, PointerEvents::Click) == p.click.Get())
      Send(p.click, [&](PointerHandler& h) { h.OnPointerClick(p.event); });
  }
  if (p.dragging) Send(p.drag, [&](PointerHandler& h) { h.OnEndDrag(p.event); });
  // A null hit finds no handler, so this sends the last exit.
  Hover(p, nullptr);
  p.press = p.click = p.drag = nullptr;
  p.dragging = false;
}

void PointerDispatcher::Hover(Pointer& p, GameObject* hit) {
  p.hovered = hit;
  Component* handler = FindHandler(hit, PointerEvents::Hover);
  // Crossing between two children of the same handler sends nothing, though hovered has already
  // changed.
  if (handler == p.hoverHandler.Get()) return;
  Send(p.hoverHandler, [&](PointerHandler& h) { h.OnPointerExit(p.event); });
  p.hoverHandler = handler;
  Send(p.hoverHandler, [&](PointerHandler& h) { h.OnPointerEnter(p.event); });
}

void PointerDispatcher::ReleaseFocusUnlessUnder(GameObject* hit) {
  Component* focused = ui_.focused();
  if (focused == nullptr) return;
  // Focus stays when the touch hits the focused object or something below it; a touch that hits
  // nothing skips the loop and releases it.
  for (const Transform* t = hit ? &hit->transform() : nullptr; t != nullptr; t = t->parent())
    if (&t->gameObject() == &focused->gameObject()) return;
  ui_.SetFocus(nullptr);
}

GameObject* PointerDispatcher::HoveredBy(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.hovered.Get();
}

bool PointerDispatcher::AnyHovering() const {
  for (const auto& [id, p] : pointers_)
    if (p.hovered) return true;
  return false;
}

}  // namespace engine
