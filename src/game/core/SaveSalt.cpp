/*
 * Picks the salt for the save hash: a non-empty environment value wins, while null or an empty
 * string falls back to the built-in one.
 */
#include "game/core/SaveSalt.h"

#include <cstdlib>

#ifndef BUSGAME_SAVE_SALT
#error "BUSGAME_SAVE_SALT is set by src/CMakeLists.txt"
#endif

namespace game {

std::string_view SaveSalt::BuiltIn() { return BUSGAME_SAVE_SALT; }

std::string SaveSalt::Choose(const char* environmentValue) {
  if (environmentValue != nullptr && *environmentValue != '\0') return environmentValue;
  return std::string(BuiltIn());
}

std::string SaveSalt::FromEnvironment() { return Choose(std::getenv(kVariable)); }

}  // namespace game
