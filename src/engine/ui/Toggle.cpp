/*
 * A tap, SetIsOn and the silent setter share one path, which stores the state, updates the graphic
 * and then tells the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

namespace engine {

void Toggle::Set(bool on, bool notify) {
  // Setting the current value again ends here, so a listener that sets the same value back cannot
  // start a loop.
  if (on == isOn_) return;
  isOn_ = on;
  UpdateGraphic();
  if (!notify) return;
  onValueChanged.Invoke(engine());
  valueListeners_.Invoke(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::UpdateGraphic() {
  if (Image* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // The registered isOn field writes isOn_ directly, bypassing Set, so the graphic is matched to
  // it here.
  UpdateGraphic();
}

void Toggle::Register(Registry& registry) {
  auto type = registry.Add<Toggle>("Toggle");
  Fields(type);
  type.Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Op("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace engine
