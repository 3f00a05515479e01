#pragma once
// A value between minValue and maxValue that the player sets by touching or dragging along the
// slider (volume, sensitivity). Setting the value clamps it (and rounds it with wholeNumbers);
// onValueChanged runs only when the value really changes.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/ActionList.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;
class Registry;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  // Stretched from the start to the value (anchors), and moved to the value; both optional.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  // Operations wired in the scene file; they run before the listeners that take the value.
  ActionList onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds); notifies when the value changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as 0..1 between minValue and maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  void AddValueChangedListener(std::function<void(float)> listener) { valueListeners_.Add(std::move(listener)); }
  void RemoveAllValueChangedListeners() { valueListeners_.Clear(); }

  unsigned HandledPointerEvents() const override { return PointerEvents::Press | PointerEvents::Dragging; }
  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;

  void Awake() override;
  void OnEnable() override;

  static void Register(Registry& registry);

 private:
  float Constrain(float v) const;
  void Set(float v, bool notify);
  void SetFromScreenPoint(glm::vec2 screenPoint);
  void UpdateVisuals();

  float value_ = 0.0f;
  ListenerList<float> valueListeners_;
};

}  // namespace engine
