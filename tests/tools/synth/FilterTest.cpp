/*
 * Measures filters from the outside, by sending sines, constants and sawtooths through them and
 * looking at the output. Two helpers turn a one-sample callback into a gain figure, so the same
 * code serves the one-pole filter and the separate outputs of the resonant one. Filters are
 * captured by reference and keep their state between samples, which is why most measurements start
 * with a fresh filter. The last tests check that the three outputs sum to the input and that fast
 * retuning does not blow up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "synth/dsp/OnePole.h"
#include "synth/dsp/Oscillator.h"
#include "synth/dsp/ResonantFilter.h"
#include "synth/dsp/Signal.h"

namespace {

// Steady-state gain of `filter` for a sine at `hz`: output amplitude over input amplitude,
// measured after the filter has settled.
double GainAt(double hz, const std::function<double(double)>& filter) {
  synth::Oscillator sine(synth::Waveform::Sine);
  double peak = 0.0;
  for (int i = 0; i < synth::kSampleRate; ++i) {
    const double out = filter(sine.Next(hz));
    // The input sine has amplitude 1, so the output peak is the gain itself. The first half second
    // is skipped because the filter's start-up transient could exceed the steady level.
    if (i > synth::kSampleRate / 2) peak = std::max(peak, std::abs(out));
  }
  return peak;
}

// Feeds a constant 1 for one second and returns the last output, which by then has settled and
// equals the gain at 0 Hz.
double DcGain(const std::function<double(double)>& filter) {
  double out = 0.0;
  for (int i = 0; i < synth::kSampleRate; ++i) out = filter(1.0);
  return out;
}

}  // namespace

TEST(OnePole, LowAndHighPassSplitTheSpectrumAtTheCutoff) {
  using Mode = synth::OnePole::Mode;
  struct Case {
    Mode mode;
    double hz;
    double low;
    double high;
  };
  // Corner at 500 Hz: about -3 dB there, far below flat, about 6 dB less per octave beyond.
  const Case cases[] = {
      {Mode::LowPass, 50.0, 0.97, 1.0},   {Mode::LowPass, 500.0, 0.66, 0.75}, {Mode::LowPass, 4000.0, 0.1, 0.16},
      {Mode::HighPass, 50.0, 0.07, 0.13}, {Mode::HighPass, 500.0, 0.6, 0.75}, {Mode::HighPass, 4000.0, 0.88, 0.97},
  };
  for (const Case& c : cases) {
    // A new filter for each case keeps the ringing of one frequency out of the next measurement.
    synth::OnePole filter(c.mode, 500.0);
    const double gain = GainAt(c.hz, [&](double x) { return filter.Process(x); });
    // The bounds allow for the digital filter straying from the ideal curve. For example, 4000 Hz
    // is three octaves above the corner, so 6 dB per octave gives about 1/8 = 0.125, inside 0.1 to
    // 0.16.
    EXPECT_GE(gain, c.low) << (c.mode == Mode::LowPass ? "low" : "high") << " pass at " << c.hz << " Hz";
    EXPECT_LE(gain, c.high) << (c.mode == Mode::LowPass ? "low" : "high") << " pass at " << c.hz << " Hz";
  }
  synth::OnePole low(Mode::LowPass, 500.0);
  synth::OnePole high(Mode::HighPass, 500.0);
  EXPECT_NEAR(DcGain([&](double x) { return low.Process(x); }), 1.0, 1e-6);
  EXPECT_NEAR(DcGain([&](double x) { return high.Process(x); }), 0.0, 1e-6);
}

TEST(ResonantFilter, BandPassHasUnitGainAtItsCentreAndNarrowsWithQuality) {
  struct Case {
    double q;
    double hz;
    double low;
    double high;
  };
  // A textbook second-order band-pass has gain 1 / sqrt(1 + q² (f/f0 - f0/f)²). At 2000 Hz the
  // bracket is 2 - 0.5 = 1.5, which gives about 0.55 for q 1 and 0.08 for q 8.
  const Case cases[] = {
      {1.0, 1000.0, 0.97, 1.03}, {8.0, 1000.0, 0.97, 1.03},  // the centre, whatever the q
      {1.0, 2000.0, 0.5, 0.7},   {8.0, 2000.0, 0.05, 0.12},  // an octave up: a high q rejects more
      {1.0, 250.0, 0.2, 0.35},   {8.0, 250.0, 0.02, 0.05},
  };
  for (const Case& c : cases) {
    synth::ResonantFilter filter(1000.0, c.q);
    const double gain = GainAt(c.hz, [&](double x) { return filter.BandPass(x); });
    EXPECT_GE(gain, c.low) << "q " << c.q << " at " << c.hz << " Hz";
    EXPECT_LE(gain, c.high) << "q " << c.q << " at " << c.hz << " Hz";
  }
}

TEST(ResonantFilter, LowAndHighOutputsPassTheirEndsAndAddUpWithTheBand) {
  synth::ResonantFilter low(1000.0, 0.707);
  EXPECT_NEAR(DcGain([&](double x) { return low.LowPass(x); }), 1.0, 1e-6);
  synth::ResonantFilter high(1000.0, 0.707);
  EXPECT_NEAR(DcGain([&](double x) { return high.HighPass(x); }), 0.0, 1e-6);
  // This filter has already been fed the constant input; the half second GainAt skips lets that
  // leftover state fade.
  EXPECT_GT(GainAt(8000.0, [&](double x) { return high.HighPass(x); }), 0.95);
  synth::ResonantFilter lowAgain(1000.0, 0.707);
  EXPECT_LT(GainAt(8000.0, [&](double x) { return lowAgain.LowPass(x); }), 0.05);

  // The three outputs split the input: added together they give it back exactly.
  synth::ResonantFilter split(700.0, 2.0);
  synth::Oscillator saw(synth::Waveform::Saw);
  for (int i = 0; i < 1000; ++i) {
    const double x = saw.Next(220.0);
    // One call must deliver all three outputs for the same sample; separate calls would advance
    // the filter's state in between and the sum would no longer match x.
    const synth::ResonantFilter::Outputs out = split.Process(x);
    ASSERT_NEAR(out.low + out.band + out.high, x, 1e-9) << "sample " << i;
  }
}

TEST(ResonantFilter, StaysStableWhileItsFrequencySweepsFast) {
  synth::ResonantFilter filter(100.0, 12.0);
  synth::Oscillator saw(synth::Waveform::Saw);
  double peak = 0.0;
  for (int i = 0; i < synth::kSampleRate; ++i) {
    // The centre swings between 100 and 9100 Hz seven times a second and is set again before every
    // sample, while the filter keeps the state built up under the previous setting. The top stays
    // below half the sample rate, 11025 Hz.
    filter.Set(100.0 + 9000.0 * (0.5 + 0.5 * std::sin(2.0 * synth::kPi * 7.0 * i / synth::kSampleRate)), 12.0);
    peak = std::max(peak, std::abs(filter.BandPass(saw.Next(330.0))));
  }
  EXPECT_TRUE(std::isfinite(peak));
  EXPECT_LT(peak, 4.0);
}
