#pragma once
// Controls that react to fingers (on-screen pedals, a steering wheel, drag areas, buttons) are
// components that also derive from PointerHandler:
//
//   class Pedal : public Component, public PointerHandler {
//     void OnPointerDown(const PointerEventData&) override { pressed = true; }
//     void OnPointerUp(const PointerEventData&) override { pressed = false; }
//   };
//
// The UiSystem sends each event to the nearest active and enabled handler, at the touched object
// or above it, that says it wants that kind of event (HandledPointerEvents), so a button inside a
// drag area takes the click while the area takes the drag.

#include <glm/glm.hpp>

namespace engine {

struct PointerEventData {
  glm::vec2 position{0.0f};       // screen pixels, bottom-left origin
  glm::vec2 delta{0.0f};          // screen pixels moved since the last frame
  glm::vec2 pressPosition{0.0f};  // where the finger came down
  int pointerId = 0;              // the touch's fingerId
};

namespace PointerEvents {
enum : unsigned {
  Down = 1u << 0,
  Up = 1u << 1,
  Click = 1u << 2,
  Enter = 1u << 3,
  Exit = 1u << 4,
  BeginDrag = 1u << 5,
  Drag = 1u << 6,
  EndDrag = 1u << 7,
  Press = Down | Up,
  Hover = Enter | Exit,
  Dragging = BeginDrag | Drag | EndDrag,
  All = Press | Click | Hover | Dragging,
};
}  // namespace PointerEvents

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  // Which events this handler takes (PointerEvents bits); the others go on to its ancestors.
  virtual unsigned HandledPointerEvents() const { return PointerEvents::All; }

  virtual void OnPointerDown(const PointerEventData& /*event*/) {}
  // The finger that went down on this handler was lifted (wherever it is now).
  virtual void OnPointerUp(const PointerEventData& /*event*/) {}
  // Pressed and released over the same handler, without a drag taken by someone else.
  virtual void OnPointerClick(const PointerEventData& /*event*/) {}
  virtual void OnPointerEnter(const PointerEventData& /*event*/) {}
  virtual void OnPointerExit(const PointerEventData& /*event*/) {}
  // After the finger moved past the drag threshold from where it came down.
  virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
  virtual void OnDrag(const PointerEventData& /*event*/) {}
  virtual void OnEndDrag(const PointerEventData& /*event*/) {}
  // Lost the keyboard focus (a text field when the player touches elsewhere).
  virtual void OnDeselect() {}
};

}  // namespace engine
