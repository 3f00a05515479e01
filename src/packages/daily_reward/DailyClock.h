#pragma once
// The clock the daily reward reads: the wall-clock time and the player's local offset from UTC.
// The real clock asks the system; tests and scripts put a clock of their own in its place.

#include <cstdint>
#include <functional>

namespace daily_reward {

struct LocalTime {
  std::int64_t utcSeconds = 0;        // seconds since 1970-01-01 00:00 UTC
  std::int32_t utcOffsetSeconds = 0;  // local time minus UTC (+14400 in the Emirates)

  // The local calendar day, counted from 1970-01-01 (days before it are negative).
  std::int64_t day() const;
};

using DailyClock = std::function<LocalTime()>;

// The system's clock and time zone.
LocalTime SystemLocalTime();

}  // namespace daily_reward
