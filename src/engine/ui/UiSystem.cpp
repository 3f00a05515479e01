/*
 * Answers hit tests and builds the renderer's draw list from one shared depth-first walk over the
 * enabled root canvases, so the element drawn last is also the one hit first. Each step of the
 * walk passes a node down by value with its frame, canvas scale, group alpha and raycast state.
 * Nothing is kept between calls: a query walks the hierarchy again and sees its current state.
 * Touches take another route, through the pointer dispatcher, which Update feeds once per call.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerDispatcher.h"

namespace engine {

UiSystem::UiSystem(Engine& engine)
    : engine_(engine), pointers_(std::make_unique<PointerDispatcher>(*this, engine.log())) {}
UiSystem::~UiSystem() = default;

void UiSystem::Update() {
  // Copied on each update, so a change to the public threshold takes effect at the next one.
  pointers_->dragThreshold = dragThreshold;
  pointers_->Process(engine_.input().touches());
}

void UiSystem::AddCanvas(Canvas& canvas) {
  // A canvas added twice keeps its first place, which decides the order among equal sortingOrder
  // values.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::SetFocus(Component* component) {
  Component* old = focused_.Get();
  if (old == component) return;
  // The new focus is stored before the old control is told, so its OnDeselect already reads the
  // new value from focused().
  focused_ = component;
  if (auto* handler = dynamic_cast<PointerHandler*>(old)) handler->OnDeselect();
}

Rect UiSystem::Node::ScreenRect() const {
  const Rect w = frame.World();
  return Rect{w.x * scaleFactor, w.y * scaleFactor, w.width * scaleFactor, w.height * scaleFactor};
}

void UiSystem::Walk(const Visitor& visit) const {
  std::vector<Canvas*> roots;
  // A nested canvas is no starting point: its elements are reached through its parents and keep
  // the root's scale and sortingOrder.
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  // The sort must be stable: orders 0, 5, 0 become 0, 0, 5 with the two zeros still in the order
  // they were enabled.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : roots) {
    Node node;
    node.object = &c->gameObject();
    node.frame = RectFrame::Root(c->size());
    node.scaleFactor = c->scaleFactor();
    node.sortingOrder = c->sortingOrder;
    WalkNode(node, visit);
  }
}

void UiSystem::WalkNode(Node node, const Visitor& visit) const {
  for (CanvasGroup* g : node.object->GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // Alpha multiplies down the tree, so a 0.5 group inside a 0.5 group draws at 0.25. With
    // ignoreParentGroups the product starts again from 1.
    node.alpha = (g->ignoreParentGroups ? 1.0f : node.alpha) * std::clamp(g->alpha, 0.0f, 1.0f);
    node.blocksRaycasts = (g->ignoreParentGroups || node.blocksRaycasts) && g->blocksRaycasts;
  }
  visit(node);
  for (Transform* child : node.object->transform().children()) {
    GameObject& c = child->gameObject();
    // The child's own flag is enough, because the walk never goes below an inactive parent.
    if (!c.activeSelf() || c.IsDestroyed()) continue;
    Node next = node;
    next.object = &c;
    next.frame = RectFrame::Child(node.frame, c);
    WalkNode(next, visit);
  }
}

std::vector<GameObject*> UiSystem::RaycastAll(glm::vec2 screenPoint) const {
  std::vector<GameObject*> hits;
  Walk([&](const Node& node) {
    // This skips one node, not its children: a group further down may ignore its parents and take
    // touches again.
    if (!node.blocksRaycasts) return;
    for (Graphic* g : node.object->GetComponents<Graphic>()) {
      if (g->enabled() && g->raycastTarget && node.ScreenRect().Contains(screenPoint)) {
        hits.push_back(node.object);
        // One matching graphic is enough; going on could list the same object twice.
        return;
      }
    }
  });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* UiSystem::Raycast(glm::vec2 screenPoint) const {
  GameObject* top = nullptr;
  Walk([&](const Node& node) {
    if (!node.blocksRaycasts) return;
    for (Graphic* g : node.object->GetComponents<Graphic>())
      if (g->enabled() && g->raycastTarget && node.ScreenRect().Contains(screenPoint)) {
        // Later hits overwrite earlier ones, and the walk runs from bottom to top, so the last one
        // left is the topmost.
        top = node.object;
        return;
      }
  });
  return top;
}

bool UiSystem::IsPointerOverGameObject(int pointerId) const { return pointers_->HoveredBy(pointerId) != nullptr; }
bool UiSystem::IsPointerOverGameObject() const { return pointers_->AnyHovering(); }

namespace {

// How long the caret of a focused text field shows, then hides (real time, seconds).
constexpr double kCaretBlinkHalfPeriod = 0.53;

// The label of the focused text field while its caret is in the visible half of the blink.
const Text* CaretLabel(const Component* focused, double realTime) {
  const auto* field = dynamic_cast<const InputField*>(focused);
  if (field == nullptr) return nullptr;
  // With halves of 0.53 s a full blink takes 1.06 s: at 1.2 s the remainder is 0.14 and the caret
  // shows, at 0.7 s it is hidden.
  const bool visible = std::fmod(realTime, 2.0 * kCaretBlinkHalfPeriod) < kCaretBlinkHalfPeriod;
  return visible ? field->textComponent.Get() : nullptr;
}

}  // namespace

std::vector<UiDrawItem> UiSystem::BuildDrawList() const {
  std::vector<UiDrawItem> items;
  const Text* caretLabel = CaretLabel(focused_.Get(), engine_.time().unscaledTime());
  Walk([&](const Node& node) {
    for (Graphic* g : node.object->GetComponents<Graphic>()) {
      if (!g->enabled()) continue;
      UiDrawItem item;
      item.screenRect = node.ScreenRect();
      item.pivot = node.frame.origin * node.scaleFactor;
      item.rotation = node.frame.rotation;
      item.color = g->DrawColor();
      item.color.a *= node.alpha;
      item.sortingOrder = node.sortingOrder;
      item.object = node.object;
      // The element's own scale (a button that pops, a menu folding away) sizes what it draws.
      const float ownScale = std::min(std::abs(node.frame.scale.x), std::abs(node.frame.scale.y));
      if (auto* image = dynamic_cast<Image*>(g)) {
        item.kind = UiDrawItem::Kind::Image;
        item.sprite = image->sprite;
        item.imageType = image->type;
        item.fillAmount = image->clampedFill();
        item.fillMethod = image->fillMethod;
        item.fillOrigin = image->fillOrigin;
        item.fillClockwise = image->fillClockwise;
        item.preserveAspect = image->preserveAspect;
        // A radius of 20 on an element scaled (0.5, 1) with a canvas factor of 2 gives 20 * 0.5 *
        // 2 = 20 pixels.
        item.cornerRadius = std::max(image->cornerRadius, 0.0f) * ownScale * node.scaleFactor;
      } else if (auto* text = dynamic_cast<Text*>(g)) {
        item.kind = UiDrawItem::Kind::Text;
        item.text = text->text;
        item.fontSize = static_cast<float>(text->fontSize) * ownScale * node.scaleFactor;
        item.bestFitMinSize =
            text->bestFit ? static_cast<float>(text->bestFitMinSize) * ownScale * node.scaleFactor : 0.0f;
        item.alignment = text->alignment;
        item.bold = text->bold;
        // caretLabel is null without a focused field or in the hidden half, and then no text
        // matches it.
        item.caret = text == caretLabel;
      } else {
        continue;  // a graphic kind the renderer does not know
      }
      items.push_back(std::move(item));
    }
  });
  return items;
}

}  // namespace engine
