#pragma once
// Turns touches into pointer events for the UI, one pointer per finger.
//
//   Began    enter, then down to the nearest handler of the touched element that takes it
//   Moved    enter/exit as the finger crosses elements; past the drag threshold the nearest drag
//            handler gets begin-drag (a drag taken by another handler than the pressed one lifts
//            the press without a click), then drag on every move
//   Ended    up to the pressed handler, click when the finger is lifted over the same click
//            handler it came down on, end-drag, exit
//   Canceled as Ended, without the click

#include <glm/glm.hpp>

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Component;
class GameObject;
class Log;
class UiSystem;

class PointerDispatcher {
 public:
  PointerDispatcher(UiSystem& ui, Log& log) : ui_(ui), log_(log) {}

  float dragThreshold = 10.0f;  // screen pixels

  void Process(const std::vector<Touch>& touches);
  // The element under finger `pointerId`, nullptr when none or no such finger.
  GameObject* HoveredBy(int pointerId) const;
  bool AnyHovering() const;

  // The nearest active, enabled handler at or above `from` that takes any of `events`.
  static Component* FindHandler(GameObject* from, unsigned events);

 private:
  struct Pointer {
    PointerEventData event;
    Ref<GameObject> hovered;
    Ref<Component> hoverHandler;
    Ref<Component> press;
    Ref<Component> click;
    Ref<Component> drag;
    bool dragging = false;
  };

  void Begin(Pointer& p, const Touch& touch);
  void Move(Pointer& p, const Touch& touch);
  void Finish(Pointer& p, bool canceled);
  void Hover(Pointer& p, GameObject* hit);
  void ReleaseFocusUnlessUnder(GameObject* hit);
  template <class Fn>
  void Send(const Ref<Component>& target, Fn&& fn);

  UiSystem& ui_;
  Log& log_;
  std::map<int, Pointer> pointers_;
};

}  // namespace engine
