/*
 * Turns one seed into a repeatable stream of numbers. Every draw advances the same four state
 * words, so adding or reordering calls changes all the numbers that follow.
 */
#include "engine/platform/Random.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(std::uint64_t seed) {
  seed_ = seed;
  std::uint64_t x = seed;
  // Four zero words would make the generator give only zeros. The mix is one-to-one and x differs
  // at each step, so at most one word can be zero, even for seed 0.
  for (auto& s : state_) s = SplitMix(x);
}

// xoshiro256**: fast, small and well tested.
std::uint64_t Random::NextU64() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

std::uint32_t Random::NextU32() { return static_cast<std::uint32_t>(NextU64() >> 32); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Subtracted in 64 bits, as the distance between two ints may not fit an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // The limit is a multiple of span. For span 10 the top six values are drawn again, since they
  // would favour the remainders 0 to 5.
  std::uint64_t r;
  do {
    r = NextU64();
  } while (r >= limit);
  return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float Random::value() { return static_cast<float>(static_cast<double>(NextU32()) / 4294967295.0); }

float Random::Range(float a, float b) {
  const float r = a + (b - a) * value();
  // Rounding must not step outside the asked range.
  const float lo = a < b ? a : b, hi = a < b ? b : a;
  return r < lo ? lo : (r > hi ? hi : r);
}

}  // namespace engine
