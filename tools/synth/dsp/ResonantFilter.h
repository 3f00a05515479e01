#pragma once
// A two-pole state-variable filter with resonance (the topology-preserving form, which stays
// stable while its frequency sweeps). One pass gives the low-, band- and high-pass outputs; the
// band pass is scaled to unit gain at its centre, so a narrow band pass rings without getting
// louder. Used for the horns' brassy sweep, hiss colour, water, and drum tones.

namespace synth {

class ResonantFilter {
 public:
  struct Outputs {
    double low = 0.0;
    double band = 0.0;  // unit gain at the centre frequency
    double high = 0.0;
  };

  // `q` is the quality: 0.707 is flat, higher rings at `frequencyHz`.
  ResonantFilter(double frequencyHz, double q);

  // Retunes; safe to call on every sample.
  void Set(double frequencyHz, double q);
  Outputs Process(double input);

  double LowPass(double input) { return Process(input).low; }
  double BandPass(double input) { return Process(input).band; }
  double HighPass(double input) { return Process(input).high; }

 private:
  double k_ = 1.0;  // damping, 1 / q
  double a1_ = 0.0;
  double a2_ = 0.0;
  double a3_ = 0.0;
  double ic1_ = 0.0;  // the two integrators' states
  double ic2_ = 0.0;
};

}  // namespace synth
