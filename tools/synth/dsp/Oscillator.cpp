#include "synth/dsp/Oscillator.h"

#include <cmath>

#include "synth/dsp/Signal.h"

namespace synth {

namespace {

double Wrap(double phase) { return phase - std::floor(phase); }

// The polyBLEP residual: subtracting it around a jump of the naive waveform removes most of the
// harmonics above the Nyquist frequency. `t` is the phase (0..1), `dt` the phase step per sample.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double Shape(Waveform waveform, double phase, double pulseWidth) {
  phase = Wrap(phase);
  switch (waveform) {
    case Waveform::Sine: return std::sin(2.0 * kPi * phase);
    case Waveform::Square: return phase < pulseWidth ? 1.0 : -1.0;
    case Waveform::Saw: return 2.0 * phase - 1.0;
    case Waveform::Triangle: return 4.0 * std::abs(Wrap(phase + 0.75) - 0.5) - 1.0;
  }
  return 0.0;
}

Oscillator::Oscillator(Waveform waveform, double phase, double pulseWidth)
    : waveform_(waveform), phase_(Wrap(phase)), pulseWidth_(pulseWidth) {}

double Oscillator::Next(double frequencyHz) {
  const double dt = std::abs(frequencyHz) / kSampleRate;
  double value = Shape(waveform_, phase_, pulseWidth_);
  if (waveform_ == Waveform::Saw) {
    value -= PolyBlep(phase_, dt);
  } else if (waveform_ == Waveform::Square) {
    value += PolyBlep(phase_, dt);
    value -= PolyBlep(Wrap(phase_ + 1.0 - pulseWidth_), dt);
  }
  phase_ = Wrap(phase_ + dt);
  return value;
}

}  // namespace synth
