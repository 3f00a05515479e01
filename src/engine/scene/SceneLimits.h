#pragma once
// Limits that keep a malformed or hostile scene or prefab file from exhausting the game: past any of
// them the file is refused with an error instead of being built.

#include <cstddef>

namespace engine::scene_limits {

inline constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;  // one scene or prefab file
inline constexpr int kMaxJsonDepth = 256;                          // nested JSON arrays and objects in one file
inline constexpr int kMaxObjectDepth = 64;                         // object nesting, prefab instances included
inline constexpr std::size_t kMaxObjects = 200000;                 // objects in one build, prefabs expanded
inline constexpr std::size_t kMaxErrors = 500;                     // problems reported for one file before giving up

}  // namespace engine::scene_limits
