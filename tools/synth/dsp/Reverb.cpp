/*
 * Sends the input through four damped combs side by side, averages their echoes, smears them
 * through two all-passes in turn and adds the result to the dry input.
 */
#include "synth/dsp/Reverb.h"

namespace synth {

namespace {

// Mutually prime delays (samples at 22050 Hz), so the combs' echoes do not pile up in step.
constexpr std::array<std::size_t, 4> kCombDelays = {557, 593, 641, 677};
constexpr std::array<std::size_t, 2> kAllPassDelays = {277, 211};
constexpr double kAllPassGain = 0.5;

}  // namespace

// A room size of 0..1 maps to a feedback of 0.70..0.98, which stays below 1 so that the echoes die
// away.
Reverb::Reverb(double roomSize, double damping, double wet)
    : feedback_(0.7 + 0.28 * roomSize), damping_(damping), wet_(wet) {
  for (std::size_t i = 0; i < combs_.size(); ++i) combs_[i].line.assign(kCombDelays[i], 0.0);
  for (std::size_t i = 0; i < allPasses_.size(); ++i) allPasses_[i].line.assign(kAllPassDelays[i], 0.0);
}

double Reverb::Process(double input) {
  double sum = 0.0;
  for (Comb& comb : combs_) {
    // The oldest sample is read before its slot is overwritten, so the delay equals the line's
    // length: 557 samples, about 25 ms, in the first comb.
    const double delayed = comb.line[comb.position];
    comb.lowPassed = delayed * (1.0 - damping_) + comb.lowPassed * damping_;
    comb.line[comb.position] = input + feedback_ * comb.lowPassed;
    comb.position = (comb.position + 1) % comb.line.size();
    sum += delayed;
  }
  double out = 0.25 * sum;
  for (AllPass& pass : allPasses_) {
    const double delayed = pass.line[pass.position];
    const double fed = out + kAllPassGain * delayed;
    pass.line[pass.position] = fed;
    pass.position = (pass.position + 1) % pass.line.size();
    out = delayed - kAllPassGain * fed;
  }
  return input + wet_ * out;
}

}  // namespace synth
