/*
 * Converts a level record to and from JSON through one table of key names and member pointers,
 * which keeps writing and reading in step.
 */
#include "game/modes/CourtesyLevel.h"

#include <string>

namespace engine {

namespace {

struct Key {
  const char* name;
  int game::CourtesyLevel::*member;
};

// A new int member needs a row here to be written and read; without one its key is refused as
// unknown.
constexpr Key kKeys[] = {
    {"totalPassengerToPickUp", &game::CourtesyLevel::totalPassengerToPickUp},
    {"totalTime", &game::CourtesyLevel::totalTime},
    {"levelReward", &game::CourtesyLevel::levelReward},
    {"busStopCount", &game::CourtesyLevel::busStopCount},
};

}  // namespace

nlohmann::json FieldCodec<game::CourtesyLevel>::Write(const game::CourtesyLevel& level) {
  nlohmann::json out = nlohmann::json::object();
  for (const Key& key : kKeys) out[key.name] = level.*key.member;
  return out;
}

game::CourtesyLevel FieldCodec<game::CourtesyLevel>::Read(const nlohmann::json& j, const FieldContext& context) {
  if (!j.is_object()) throw FieldError("expected a level object");
  // Filled key by key from a default record; a bad entry throws, so the caller never receives a
  // half-read level.
  game::CourtesyLevel level;
  for (const auto& [name, value] : j.items()) {
    const Key* key = nullptr;
    for (const Key& k : kKeys)
      if (name == k.name) key = &k;
    if (key == nullptr) throw FieldError("unknown level key '" + name + "'");
    const int number = FieldCodec<int>::Read(value, context);
    // A negative count or time would make a level that can never be played.
    if (number < 0) throw FieldError("'" + name + "' cannot be negative");
    level.*key->member = number;
  }
  return level;
}

}  // namespace engine
