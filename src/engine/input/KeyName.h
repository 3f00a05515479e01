#pragma once
// Key names are lower-case words: "a".."z", "0".."9", "space", "escape", "return", "backspace",
// "tab", "up", "down", "left", "right", "left shift", ... Any spelling in any case is accepted
// and compared lower-cased, so "Space" and "space" are one key.

#include <string>
#include <string_view>

namespace engine {

struct KeyName {
  static std::string Normalise(std::string_view name) {
    std::string out(name);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
};

}  // namespace engine
