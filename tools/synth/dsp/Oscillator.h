#pragma once
// Oscillators: sine, square, saw and triangle, with a running phase so that the frequency can
// change on every sample (pitch sweeps, vibrato) without a click. Square and saw are band-limited
// with polyBLEP corrections, which keeps bright tones (horns, leads) from turning into
// aliasing fizz at 22 kHz.

namespace synth {

enum class Waveform { Sine, Square, Saw, Triangle };

// The ideal waveform at `phase` (cycles, 0..1): sine and triangle rise from 0 to 1 at a quarter
// cycle; the saw rises from -1 to 1 over the cycle; the square is 1 for the first `pulseWidth` of
// the cycle and -1 after.
double Shape(Waveform waveform, double phase, double pulseWidth = 0.5);

class Oscillator {
 public:
  // `phase` is the starting phase in cycles; `pulseWidth` (0..1) only shapes the square.
  explicit Oscillator(Waveform waveform, double phase = 0.0, double pulseWidth = 0.5);

  // The next sample at `frequencyHz`, then advances the phase by one sample.
  double Next(double frequencyHz);

  double phase() const { return phase_; }
  void SetPulseWidth(double pulseWidth) { pulseWidth_ = pulseWidth; }

 private:
  Waveform waveform_;
  double phase_;
  double pulseWidth_;
};

}  // namespace synth
