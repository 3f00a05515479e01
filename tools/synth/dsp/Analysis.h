#pragma once
// Measurements that stand in for listening: loudness, where the energy sits in the spectrum,
// how noise-like it is, and whether a steady beat runs through it. The tests and the synth's
// --measure mode use them to check that each clip has the character its name promises.

#include <vector>

#include "synth/dsp/Signal.h"

namespace synth {

struct Measurement {
  double seconds = 0.0;
  float peak = 0.0f;
  float rms = 0.0f;
  double centroidHz = 0.0;    // power-weighted mean frequency of the averaged spectrum
  double flatness = 0.0;      // 0 (pure tones) .. 1 (white noise), geometric / arithmetic mean power
  double beatSeconds = 0.0;   // strongest repeat period of the onsets, 0.25..2 s
  double beatStrength = 0.0;  // that repeat's normalised autocorrelation, 0..1
  float startLevel = 0.0f;    // largest magnitude in the first and last few samples (clicks when
  float endLevel = 0.0f;      // a loop wraps or a clip starts)
};

Measurement Measure(const Signal& signal);

// Average power per frequency bin over Hann-windowed frames of `frameSize` (a power of two)
// samples; bin i is i * kSampleRate / frameSize Hz.
std::vector<double> AverageSpectrum(const Signal& signal, int frameSize = 1024);

// Frequency (Hz) of the strongest bin of the averaged spectrum between `lowHz` and `highHz`.
double StrongestFrequency(const Signal& signal, double lowHz, double highHz);

// Fraction of the spectrum's power that lies between `lowHz` and `highHz`.
double BandEnergyShare(const Signal& signal, double lowHz, double highHz);

}  // namespace synth
