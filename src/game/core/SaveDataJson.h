#pragma once
// The JSON form of SaveData in the save file: one writer, used for the file and for the text the
// tamper hash covers, and a reader that checks the whole text before the record takes any of it.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/core/SaveData.h"

namespace game {

class SaveDataJson {
 public:
  // A real save file is a few kilobytes; a text above this is refused unread as damaged.
  static constexpr size_t kMaxBytes = 1 << 20;

  // One key per field, in declaration order; bus records as objects, lists as arrays, texts
  // clipped to their first 1024 bytes.
  static nlohmann::ordered_json Write(const SaveData& record);
  // The pretty-printed text of Write: one key per line, four spaces per level.
  static std::string Text(const SaveData& record);
  // Applies the keys of `text` over `record`: a key the text lacks keeps the record's value, a key
  // the record does not know is ignored. Anything wrong (not JSON, not an object, a value of the
  // wrong type, a whole number outside 32 bits, a fixed list of the wrong length, a text over
  // kMaxBytes, a string over 4 KiB, a list over 256 entries) makes it return false with `problem`
  // naming the place, and leaves `record` as it was.
  static bool Read(std::string_view text, SaveData& record, std::string& problem);
};

}  // namespace game
