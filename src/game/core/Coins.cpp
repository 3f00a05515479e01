#include "game/core/Coins.h"

#include <climits>
#include <cstdint>

namespace game {

namespace {

// Every int sum, difference and product of two ints fits in 64 bits, so the exact result is
// clamped rather than wrapped.
int Clamp(std::int64_t exact) {
  if (exact > INT_MAX) return INT_MAX;
  if (exact < INT_MIN) return INT_MIN;
  return static_cast<int>(exact);
}

}  // namespace

int Coins::Add(int balance, int amount) { return Clamp(std::int64_t{balance} + amount); }

int Coins::Subtract(int balance, int amount) { return Clamp(std::int64_t{balance} - amount); }

int Coins::Times(int amount, int factor) { return Clamp(std::int64_t{amount} * factor); }

}  // namespace game
