/*
 * Edits UTF-8 text from the keyboard while the field holds the UI system's focus. Update gathers a
 * frame's input into a new string and hands it to Set, which cuts it, stores it, refreshes the
 * label and then notifies. Return and disabling both end the edit by giving up the focus, which
 * leads to OnDeselect and the end-edit actions.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Bytes after the first in a UTF-8 character have the form 10xxxxxx, so counting the others counts
// characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

size_t CharacterCount(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += IsContinuationByte(c) ? 0 : 1;
  return n;
}

// The first `limit` UTF-8 characters of `s`.
std::string FirstCharacters(const std::string& s, size_t limit) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsContinuationByte(s[i])) continue;
    // Stops at the first byte of the character past the limit, so none is split: "aéb" with limit
    // 2 is cut at byte 3.
    if (count == limit) return s.substr(0, i);
    ++count;
  }
  return s;
}

void DropLastCharacter(std::string& s) {
  while (!s.empty() && IsContinuationByte(s.back())) s.pop_back();
  if (!s.empty()) s.pop_back();
}

}  // namespace

void InputField::Set(std::string text, bool notify) {
  if (characterLimit > 0 && CharacterCount(text) > static_cast<size_t>(characterLimit))
    text = FirstCharacters(text, static_cast<size_t>(characterLimit));
  // Compared after the cut, so typing into a full field notifies nobody.
  if (text == text_) return;
  text_ = std::move(text);
  UpdateLabel();
  if (!notify) return;
  onValueChanged.Invoke(engine());
  valueListeners_.Invoke(text_);
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

bool InputField::isFocused() const { return engine().ui().focused() == this; }

void InputField::ActivateInputField() {
  if (IsInteractable()) engine().ui().SetFocus(this);
}

void InputField::DeactivateInputField() {
  if (isFocused()) engine().ui().SetFocus(nullptr);  // calls OnDeselect
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() {
  onEndEdit.Invoke(engine());
  endEditListeners_.Invoke(text_);
}

void InputField::Update() {
  if (!isFocused()) return;
  const Input& input = engine().input();
  // Edits a copy, so several keys in one frame cause at most one change notification.
  std::string next = text_;
  if (input.GetKeyDown("backspace")) DropLastCharacter(next);
  bool submit = input.GetKeyDown("return") || input.GetKeyDown("enter");
  for (char c : input.inputString()) {
    if (c == '\n' || c == '\r') {
      submit = true;
      break;
    }
    if (c == '\b') {
      DropLastCharacter(next);
      continue;
    }
    // Without the cast, bytes of multi-byte characters would be negative where char is signed, and
    // be dropped as control characters.
    if (static_cast<unsigned char>(c) < 0x20u) continue;
    next.push_back(c);
  }
  // Stored before the focus goes, so the end-edit listeners receive the final text.
  SetText(std::move(next));
  if (submit) DeactivateInputField();
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.Get()) label->text = text_;
  if (GameObject* p = placeholder.Get()) p->SetActive(text_.empty());
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // The registered "text" field is bound straight to text_, bypassing Set, so the label is brought
  // in line here.
  UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Register(Registry& registry) {
  auto type = registry.Add<InputField>("InputField");
  Fields(type);
  type.Field("text", &InputField::text_)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Op("SetText", &InputField::SetText)
      .Op("ActivateInputField", &InputField::ActivateInputField)
      .Op("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace engine
