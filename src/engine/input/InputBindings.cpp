/*
 * Fills and edits two tables keyed by input name: key lists for buttons, and a range with two key
 * lists for axes. Keys are lower-cased on the way in by both writers, so a reader of the tables
 * can compare them with lower-case names directly. One name may sit in both tables, as Throttle
 * and Brake do in the defaults.
 */
#include "engine/input/InputBindings.h"

#include "engine/input/KeyName.h"

namespace engine {

InputBindings InputBindings::Defaults() {
  InputBindings b;
  const std::pair<std::string_view, std::vector<std::string_view>> buttons[] = {
      {GameInput::Throttle, {"w", "up"}}, {GameInput::Brake, {"s", "down"}}, {GameInput::Engine, {"i"}},
      {GameInput::Door, {"f"}},           {GameInput::Horn, {"h"}},          {GameInput::LeftIndicator, {"q"}},
      {GameInput::RightIndicator, {"e"}}, {GameInput::Camera, {"c"}},        {GameInput::Pause, {"p"}},
      {GameInput::MenuBack, {"escape"}},
  };
  for (const auto& [name, keys] : buttons)
    for (std::string_view key : keys) b.BindButton(name, key);
  b.SetAxis(GameInput::Throttle, AxisBinding{{}, {"w", "up"}, 0.0f, 1.0f});
  b.SetAxis(GameInput::Brake, AxisBinding{{}, {"s", "down"}, 0.0f, 1.0f});
  b.SetAxis(GameInput::Steer, AxisBinding{{"a", "left"}, {"d", "right"}, -1.0f, 1.0f});
  return b;
}

void InputBindings::BindButton(std::string_view button, std::string_view key) {
  auto it = buttons_.find(button);
  if (it == buttons_.end()) it = buttons_.emplace(std::string(button), std::vector<std::string>{}).first;
  // Keys are appended, so binding the same key twice leaves it in the list twice.
  it->second.push_back(KeyName::Normalise(key));
}

// Replaces the whole binding, where BindButton adds to what is there.
void InputBindings::SetAxis(std::string_view axis, AxisBinding binding) {
  for (auto& k : binding.negativeKeys) k = KeyName::Normalise(k);
  for (auto& k : binding.positiveKeys) k = KeyName::Normalise(k);
  axes_.insert_or_assign(std::string(axis), std::move(binding));
}

void InputBindings::Clear(std::string_view name) {
  if (auto it = buttons_.find(name); it != buttons_.end()) buttons_.erase(it);
  if (auto it = axes_.find(name); it != axes_.end()) axes_.erase(it);
}

const AxisBinding* InputBindings::FindAxis(std::string_view axis) const {
  auto it = axes_.find(axis);
  return it == axes_.end() ? nullptr : &it->second;
}

}  // namespace engine
