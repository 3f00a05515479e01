#pragma once
// The salt of the save file's tamper hash. The build sets the value the game ships with
// (CMake cache entry BUSGAME_SAVE_SALT); the environment variable of the same name, when set and
// not empty, replaces it for one run. The salt is never written to a file or to the log.

#include <string>
#include <string_view>

namespace game {

class SaveSalt {
 public:
  static constexpr const char* kVariable = "BUSGAME_SAVE_SALT";

  // The value built into the game.
  static std::string_view BuiltIn();
  // `environmentValue` when it is set and not empty, else the built-in value.
  static std::string Choose(const char* environmentValue);
  // Choose() with the environment as it is now; the game reads it once, when it starts.
  static std::string FromEnvironment();
};

}  // namespace game
