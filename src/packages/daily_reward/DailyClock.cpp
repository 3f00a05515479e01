#include "packages/daily_reward/DailyClock.h"

#include <ctime>

namespace daily_reward {

std::int64_t LocalTime::day() const {
  constexpr std::int64_t kDay = 86400;
  const std::int64_t local = utcSeconds + utcOffsetSeconds;
  // Floor division: a moment before 1970 belongs to the day before, not to day 0.
  return local >= 0 ? local / kDay : -((-local + kDay - 1) / kDay);
}

LocalTime SystemLocalTime() {
  LocalTime now;
  const std::time_t t = std::time(nullptr);
  now.utcSeconds = static_cast<std::int64_t>(t);
  std::tm local{};
  if (localtime_r(&t, &local) != nullptr) now.utcOffsetSeconds = static_cast<std::int32_t>(local.tm_gmtoff);
  return now;
}

}  // namespace daily_reward
