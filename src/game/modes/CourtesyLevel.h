#pragma once
// One courtesy or school-bus level of the level table: how many stops must be served, the time
// allowed, the coins it pays and how many candidate stops are switched on.

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace game {

struct CourtesyLevel {
  int totalPassengerToPickUp = 0;  // stops to serve
  int totalTime = 0;               // seconds
  int levelReward = 0;             // coins
  int busStopCount = 0;            // stops switched on

  bool operator==(const CourtesyLevel&) const = default;
};

}  // namespace game

namespace engine {

// A level is written in a scene as {"totalPassengerToPickUp": 3, "totalTime": 240, ...}; a key left
// out keeps 0, an unknown key or a negative number is refused.
template <>
struct FieldCodec<game::CourtesyLevel> {
  static nlohmann::json Write(const game::CourtesyLevel& level);
  static game::CourtesyLevel Read(const nlohmann::json& j, const FieldContext& context);
};

}  // namespace engine
