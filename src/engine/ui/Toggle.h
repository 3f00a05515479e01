#pragma once
// An on/off switch (sound on, tilt steering): a tap flips it; its check mark graphic is shown
// while it is on. onValueChanged runs only when the state really changes.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/ActionList.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Registry;

class Toggle : public Selectable {
 public:
  Ref<Image> graphic;  // enabled while on
  ActionList onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void AddValueChangedListener(std::function<void(bool)> listener) { valueListeners_.Add(std::move(listener)); }

  unsigned HandledPointerEvents() const override { return PointerEvents::Press | PointerEvents::Click; }
  void OnPointerClick(const PointerEventData&) override;
  void OnEnable() override;

  static void Register(Registry& registry);

 private:
  void Set(bool on, bool notify);
  void UpdateGraphic();

  bool isOn_ = true;
  ListenerList<bool> valueListeners_;
};

}  // namespace engine
