#include "app/ControlsFile.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace app {

namespace {

using engine::AxisBinding;
using engine::InputBindings;
using nlohmann::json;

// The axes of the default layout; InputBindings only finds axes by name.
constexpr std::array<std::string_view, 3> kAxes = {engine::GameInput::Throttle, engine::GameInput::Brake,
                                                   engine::GameInput::Steer};

// What an error message quotes of the player's file: a name or value pasted by mistake can be
// megabytes long, and the warning is one line of the log.
constexpr size_t kQuoteLength = 80;

std::string Cut(std::string_view text, size_t length = kQuoteLength) {
  if (text.size() <= length) return std::string(text);
  return std::string(text.substr(0, length)) + "... (" + std::to_string(text.size()) + " characters)";
}

// A value as the warning shows it. Lists and objects are named, never dumped: dumping walks the
// value recursively, and a file of deeply nested brackets would overflow the stack.
std::string Shown(const json& value) {
  if (value.is_structured()) return std::string(value.type_name());
  return Cut(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

// Reads a list of key names at `place`; false with the fault.
bool ReadKeys(const json& value, const std::string& place, std::vector<std::string>& keys, std::string& error) {
  if (!value.is_array()) {
    error = place + ": expected a list of key names, got " + std::string(value.type_name());
    return false;
  }
  keys.clear();
  for (size_t i = 0; i < value.size(); ++i) {
    const json& key = value[i];
    if (!key.is_string() || key.get_ref<const std::string&>().empty()) {
      error = place + "[" + std::to_string(i) + "]: expected a key name such as \"space\", got " + Shown(key);
      return false;
    }
    keys.push_back(key.get<std::string>());
  }
  return true;
}

// The layout being read: every input of the default layout, each replaced as the file names it.
struct Layout {
  std::map<std::string, std::vector<std::string>> buttons;
  std::map<std::string, AxisBinding> axes;

  static Layout Of(const InputBindings& bindings) {
    Layout layout;
    for (const auto& [name, keys] : bindings.buttons()) layout.buttons[name] = keys;
    for (std::string_view name : kAxes)
      if (const AxisBinding* axis = bindings.FindAxis(name)) layout.axes[std::string(name)] = *axis;
    return layout;
  }

  InputBindings Build() const {
    InputBindings out;
    for (const auto& [name, keys] : buttons)
      for (const std::string& key : keys) out.BindButton(name, key);
    for (const auto& [name, axis] : axes) out.SetAxis(name, axis);
    return out;
  }
};

bool ReadButtons(const json& buttons, Layout& layout, std::string& error) {
  if (!buttons.is_object()) {
    error = "buttons: expected an object of input names, got " + std::string(buttons.type_name());
    return false;
  }
  for (const auto& [name, value] : buttons.items()) {
    auto it = layout.buttons.find(name);
    if (it == layout.buttons.end()) {
      error = "buttons." + Cut(name) + ": no such button (the game's buttons are those of the default file)";
      return false;
    }
    if (!ReadKeys(value, "buttons." + name, it->second, error)) return false;
  }
  return true;
}

bool ReadAxes(const json& axes, Layout& layout, std::string& error) {
  if (!axes.is_object()) {
    error = "axes: expected an object of axis names, got " + std::string(axes.type_name());
    return false;
  }
  for (const auto& [name, value] : axes.items()) {
    auto it = layout.axes.find(name);
    if (it == layout.axes.end()) {
      error = "axes." + Cut(name) + ": no such axis (the game's axes are Throttle, Brake and Steer)";
      return false;
    }
    const std::string place = "axes." + name;
    if (!value.is_object()) {
      error = place + ": expected {\"negative\": [...], \"positive\": [...]}, got " + std::string(value.type_name());
      return false;
    }
    // A side left out has no keys: the file says the whole of an axis it names.
    AxisBinding binding{{}, {}, it->second.minimum, it->second.maximum};
    for (const auto& [side, keys] : value.items()) {
      if (side != "negative" && side != "positive") {
        error = place + "." + Cut(side) + ": unknown key (an axis has \"negative\" and \"positive\" keys)";
        return false;
      }
      if (!ReadKeys(keys, place + "." + side, side == "negative" ? binding.negativeKeys : binding.positiveKeys, error))
        return false;
    }
    it->second = std::move(binding);
  }
  return true;
}

// ["s", "down"]: a list of key names as players write it.
std::string KeyList(const std::vector<std::string>& keys) {
  std::string text = "[";
  for (size_t i = 0; i < keys.size(); ++i) text += std::string(i > 0 ? ", " : "") + json(keys[i]).dump();
  return text + "]";
}

}  // namespace

bool ControlsFile::Parse(std::string_view text, InputBindings& out, std::string& error) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    // A number out of range (1e400) is not a parse_error but is as broken. The parser's message
    // quotes the token it last read, which may be the whole of a huge string.
    error = "not valid JSON (" + Cut(e.what(), 2 * kQuoteLength) + ")";
    return false;
  }
  if (!root.is_object()) {
    error = "expected an object with \"buttons\" and \"axes\", got " + std::string(root.type_name());
    return false;
  }
  Layout layout = Layout::Of(InputBindings::Defaults());
  for (const auto& [key, value] : root.items()) {
    bool ok = false;
    if (key == "buttons") {
      ok = ReadButtons(value, layout, error);
    } else if (key == "axes") {
      ok = ReadAxes(value, layout, error);
    } else {
      error = Cut(key) + ": unknown key (the file has \"buttons\" and \"axes\")";
    }
    if (!ok) return false;
  }
  out = layout.Build();
  return true;
}

std::string ControlsFile::Format(const InputBindings& bindings) {
  // Written by hand rather than by dump(4) so that each input's keys stay on one line.
  // Every button of the game is written, an unbound one as []: left out, it would read back with
  // its default keys.
  std::map<std::string, std::vector<std::string>> buttons;
  const InputBindings defaults = InputBindings::Defaults();
  for (const auto& [name, keys] : defaults.buttons()) buttons[name];
  for (const auto& [name, keys] : bindings.buttons()) buttons[name] = keys;
  std::string text = "{\n  \"buttons\": {";
  bool first = true;
  for (const auto& [name, keys] : buttons) {
    text += std::string(first ? "\n" : ",\n") + "    " + json(name).dump() + ": " + KeyList(keys);
    first = false;
  }
  text += "\n  },\n  \"axes\": {";
  first = true;
  for (std::string_view name : kAxes) {
    const AxisBinding* axis = bindings.FindAxis(name);
    if (axis == nullptr) continue;
    text += std::string(first ? "\n" : ",\n") + "    " + json(name).dump() +
            ": {\"negative\": " + KeyList(axis->negativeKeys) + ", \"positive\": " + KeyList(axis->positiveKeys) + "}";
    first = false;
  }
  return text + "\n  }\n}\n";
}

InputBindings ControlsFile::Load(const engine::DataFolder& folder, engine::Log& log) {
  const InputBindings defaults = InputBindings::Defaults();
  const std::string path = folder.PathOf(kFileName);
  if (!folder.Exists(kFileName)) {
    std::string error;
    if (folder.Write(kFileName, Format(defaults), &error))
      log.Info("controls: wrote the default key layout to " + path + " (edit it to remap the keys)");
    else
      log.Warning("controls: cannot write the default key layout to " + path + ": " + error);
    return defaults;
  }
  std::string error;
  const std::optional<std::string> text = folder.Read(kFileName, &error);
  if (!text) {
    log.Warning("controls: cannot read " + path + " (" + error + "); using the default keys");
    return defaults;
  }
  InputBindings bindings;
  if (!Parse(*text, bindings, error)) {
    log.Warning("controls: " + path + ": " + error + "; using the default keys (the file is left as it is)");
    return defaults;
  }
  return bindings;
}

}  // namespace app
