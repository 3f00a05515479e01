#pragma once
// A text field (the player's name): a tap gives it the keyboard focus; typed text is added (up to
// characterLimit characters, 0 for no limit), backspace removes the last character, return or a
// tap elsewhere ends the edit and runs onEndEdit.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/ActionList.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Registry;
class Text;

class InputField : public Selectable {
 public:
  Ref<Text> textComponent;      // shows the text
  Ref<GameObject> placeholder;  // shown while the text is empty
  int characterLimit = 0;       // characters (not bytes); 0 for none
  ActionList onValueChanged;
  ActionList onEndEdit;

  const std::string& text() const { return text_; }
  // Cuts to characterLimit; notifies when the text changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  void AddValueChangedListener(std::function<void(const std::string&)> l) { valueListeners_.Add(std::move(l)); }
  void AddEndEditListener(std::function<void(const std::string&)> l) { endEditListeners_.Add(std::move(l)); }

  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();

  unsigned HandledPointerEvents() const override { return PointerEvents::Press | PointerEvents::Click; }
  void OnPointerClick(const PointerEventData&) override;
  void OnDeselect() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Register(Registry& registry);

 private:
  void Set(std::string text, bool notify);
  void UpdateLabel();

  std::string text_;
  ListenerList<const std::string&> valueListeners_;
  ListenerList<const std::string&> endEditListeners_;
};

}  // namespace engine
