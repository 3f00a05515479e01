/*
 * Turns touches into a value and the value into anchors. A press or drag goes through
 * SetFromScreenPoint and SetNormalizedValue to Set, which constrains the value, moves the visuals
 * and then notifies. Awake and OnEnable constrain the value directly, so loading a scene runs no
 * listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float v) const {
  // minValue may be the larger one, for a slider that counts down, while std::clamp needs its
  // limits in order.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  const float next = Constrain(v);
  // Compared after constraining, so dragging past an end, or from 3.2 to 3.4 with wholeNumbers,
  // notifies nobody.
  if (next == value_) return;
  value_ = next;
  // Done before the callbacks, so they find the fill and handle already moved.
  UpdateVisuals();
  if (!notify) return;
  onValueChanged.Invoke(engine());
  valueListeners_.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  // Works for a reversed range too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::SetFromScreenPoint(glm::vec2 screenPoint) {
  if (!IsInteractable()) return;
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (rt == nullptr) return;
  const Rect r = rt->ScreenRect();
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const float length = vertical ? r.height : r.width;
  // An element squeezed to nothing would divide by zero below.
  if (length <= 0.0f) return;
  float n = vertical ? (screenPoint.y - r.y) / length : (screenPoint.x - r.x) / length;
  // RightToLeft with x = 100 and width = 200: a touch at 150 gives 0.25, turned into 0.75, or 7.5
  // in a range of 0 to 10.
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1.0f - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  // The value jumps to the finger on the press itself, before any drag starts.
  SetFromScreenPoint(event.position);
}

void Slider::OnDrag(const PointerEventData& event) { SetFromScreenPoint(event.position); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = fillRect.Get()) {
    // Just the sliding axis is written; the other keeps its anchors. At n = 0.25 a reversed fill
    // spans 0.75 to 1.
    fill->anchorMin[axis] = reversed ? 1.0f - n : 0.0f;
    fill->anchorMax[axis] = reversed ? 1.0f : n;
  }
  if (RectTransform* handle = handleRect.Get()) {
    const float at = reversed ? 1.0f - n : n;
    handle->anchorMin[axis] = at;
    handle->anchorMax[axis] = at;
  }
}

// A scene file may hold a value outside the range: it is brought into range without a notice.
void Slider::Awake() { value_ = Constrain(value_); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  value_ = Constrain(value_);
  // Called directly because Set returns early, without drawing, when the value is unchanged.
  UpdateVisuals();
}

void Slider::Register(Registry& registry) {
  auto type = registry.Add<Slider>("Slider");
  Fields(type);
  // "value" is bound to value_ itself, bypassing Set, which is why Awake has to constrain it.
  type.Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_)
      .Field("direction", &Slider::direction)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Op("SetValue", &Slider::SetValue)
      .Op("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

}  // namespace engine
