#pragma once
// Deterministic white noise and random numbers for the recipes. Each recipe seeds its own
// generator with a fixed number, so a clip comes out byte for byte the same on every build.

#include <cstdint>

namespace synth {

class Noise {
 public:
  explicit Noise(std::uint32_t seed);

  double Next();                            // uniform white noise, -1..1
  double Uniform(double low, double high);  // uniform in [low, high)
  int Below(int count);                     // uniform integer in [0, count)

 private:
  std::uint32_t NextBits();
  std::uint32_t state_;
};

}  // namespace synth
