#pragma once
// Canvases, hit-testing, touch dispatch and the draw list.
//
// Screen coordinates are pixels with the origin at the bottom-left of the screen and y up, the
// same space as Input's touches. Each canvas lays its elements out in canvas units and scales
// them to the screen (Canvas.h, RectTransform.h).
//
// Draw order: canvases by sortingOrder (lowest first, ties in the order they were enabled), and
// within a canvas the hierarchy depth first (a parent before its children, earlier siblings
// before later ones). Hit-testing goes the other way: the last thing drawn is the first hit.

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectFrame.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class Canvas;
class Component;
class Engine;
class GameObject;
class PointerDispatcher;

class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Delivers this frame's touches to the topmost UI element under them (down, up, click, enter,
  // exit, drag); clicks run their actions.
  void Update();

  // The topmost element under `screenPoint` that takes touches (an active, enabled Graphic with
  // raycastTarget, not under a CanvasGroup that lets touches through); nullptr when none.
  GameObject* Raycast(glm::vec2 screenPoint) const;
  // Every such element under the point, topmost first.
  std::vector<GameObject*> RaycastAll(glm::vec2 screenPoint) const;
  // Whether the finger `pointerId` is over a UI element (so the game leaves that touch alone).
  bool IsPointerOverGameObject(int pointerId) const;
  bool IsPointerOverGameObject() const;  // any finger

  // Everything the canvases show, in draw order. Built on request; headless runs never ask.
  std::vector<UiDrawItem> BuildDrawList() const;

  // How far a finger moves (screen pixels) from where it came down before a drag begins.
  float dragThreshold = 10.0f;

  // The control that has the keyboard focus (a text field), or nullptr. A change of focus tells
  // the old one through PointerHandler::OnDeselect.
  Component* focused() const { return focused_.Get(); }
  void SetFocus(Component* component);

  // Called by Canvas as it is enabled and disabled.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

 private:
  struct Node {
    GameObject* object = nullptr;
    RectFrame frame;
    float scaleFactor = 1.0f;
    int sortingOrder = 0;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    Rect ScreenRect() const;
  };
  using Visitor = std::function<void(const Node&)>;
  // Visits every active element of every enabled root canvas, in draw order.
  void Walk(const Visitor& visit) const;
  void WalkNode(Node node, const Visitor& visit) const;

  Engine& engine_;
  std::vector<Canvas*> canvases_;  // enabled canvases, in the order they were enabled
  Ref<Component> focused_;
  std::unique_ptr<PointerDispatcher> pointers_;
};

}  // namespace engine
