#pragma once
// The game's one random source, seeded once (--seed) so a run can be replayed. The generator
// and the range mappings are our own, so a seed gives the same numbers on every platform.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  // A whole number from a to b, b excluded (a if b <= a).
  int Range(int a, int b);
  // A number from a to b, both included.
  float Range(float a, float b);
  // A number in [0, 1], both included.
  float value();
  // 32 uniform bits.
  std::uint32_t NextU32();

 private:
  std::uint64_t NextU64();
  std::uint64_t state_[4]{};
  std::uint64_t seed_ = 1;
};

}  // namespace engine
