#pragma once
// A small room reverb: four damped feedback combs in parallel, then two all-pass diffusers
// (the classic Schroeder layout). Enough to put the music and the big effects in a space.

#include <array>
#include <cstddef>
#include <vector>

namespace synth {

class Reverb {
 public:
  // `roomSize` 0..1 (longer decay), `damping` 0..1 (darker tail), `wet` 0..1.
  Reverb(double roomSize, double damping, double wet);
  double Process(double input);

 private:
  struct Comb {
    std::vector<double> line;
    std::size_t position = 0;
    double lowPassed = 0.0;
  };
  struct AllPass {
    std::vector<double> line;
    std::size_t position = 0;
  };

  std::array<Comb, 4> combs_;
  std::array<AllPass, 2> allPasses_;
  double feedback_;
  double damping_;
  double wet_;
};

}  // namespace synth
