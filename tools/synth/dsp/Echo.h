#pragma once
// A feedback delay: each repeat comes `delay` later and `feedback` times quieter, mixed in at
// `wet`. Gives the leads their space and the station announcements' big-hall feel.

#include <cstddef>
#include <vector>

namespace synth {

class Echo {
 public:
  // `delaySeconds` > 0; `feedback` 0..1 (below 1, or the echoes never die out); `wet` 0..1.
  Echo(double delaySeconds, double feedback, double wet);
  double Process(double input);

 private:
  std::vector<double> line_;
  std::size_t position_ = 0;
  double feedback_;
  double wet_;
};

}  // namespace synth
