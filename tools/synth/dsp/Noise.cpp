#include "synth/dsp/Noise.h"

namespace synth {

Noise::Noise(std::uint32_t seed) {
  // Spread the seed over all bits (small seeds would start xorshift in a dull corner), and
  // never start at 0, where xorshift stays forever.
  std::uint32_t z = seed + 0x9E3779B9u;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  z ^= z >> 16;
  state_ = z == 0 ? 0x6D2B79F5u : z;
}

std::uint32_t Noise::NextBits() {
  std::uint32_t x = state_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  state_ = x;
  return x;
}

double Noise::Next() { return Uniform(-1.0, 1.0); }

double Noise::Uniform(double low, double high) {
  const double unit = static_cast<double>(NextBits() >> 8) / static_cast<double>(1u << 24);
  return low + (high - low) * unit;
}

int Noise::Below(int count) {
  return count <= 0 ? 0 : static_cast<int>(NextBits() % static_cast<std::uint32_t>(count));
}

}  // namespace synth
