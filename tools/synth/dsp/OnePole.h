#pragma once
// One-pole low- and high-pass filters (6 dB per octave): the gentle tone controls of the
// synthesiser, used to darken rumbles and to thin out hiss.

namespace synth {

class OnePole {
 public:
  enum class Mode { LowPass, HighPass };

  OnePole(Mode mode, double cutoffHz);

  // Moves the corner frequency; safe to call on every sample for sweeps.
  void SetCutoff(double cutoffHz);
  // Filters one sample.
  double Process(double input);

 private:
  Mode mode_;
  double coefficient_ = 0.0;  // pole position, 0..1
  double state_ = 0.0;        // the low-passed signal so far
};

}  // namespace synth
