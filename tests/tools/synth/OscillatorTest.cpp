/*
 * Checks the waveforms at two levels: the plain shape as a function of phase, and the running
 * oscillator that advances its phase one sample per call. The shape is compared with exact values.
 * The oscillator is judged by counting cycles and by the size of the steps between neighbouring
 * samples, since its band-limited output departs from the plain shape near jumps.
 */
#include "synth/dsp/Oscillator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "synth/dsp/Signal.h"

using synth::Waveform;

TEST(Oscillator, ShapesHaveTheirTextbookValuesAtKnownPhases) {
  struct Case {
    Waveform waveform;
    double phase;
    double expected;
  };
  // Phase is counted in cycles and wraps in both directions: 1.25 reads as 0.25, and -0.25 as
  // 0.75, where the saw stands at 2 * 0.75 - 1 = 0.5.
  const Case cases[] = {
      {Waveform::Sine, 0.0, 0.0},       {Waveform::Sine, 0.25, 1.0},    {Waveform::Sine, 0.5, 0.0},
      {Waveform::Sine, 0.75, -1.0},     {Waveform::Saw, 0.0, -1.0},     {Waveform::Saw, 0.5, 0.0},
      {Waveform::Saw, 0.75, 0.5},       {Waveform::Square, 0.1, 1.0},   {Waveform::Square, 0.49, 1.0},
      {Waveform::Square, 0.5, -1.0},    {Waveform::Square, 0.9, -1.0},  {Waveform::Triangle, 0.0, 0.0},
      {Waveform::Triangle, 0.25, 1.0},  {Waveform::Triangle, 0.5, 0.0}, {Waveform::Triangle, 0.75, -1.0},
      {Waveform::Triangle, 0.125, 0.5}, {Waveform::Sine, 1.25, 1.0},    {Waveform::Saw, -0.25, 0.5},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(synth::Shape(c.waveform, c.phase), c.expected, 1e-9)
        << "waveform " << static_cast<int>(c.waveform) << " at phase " << c.phase;
  }
  // With a pulse width of 0.25 the square is high up to phase 0.25, so 0.2 is high and 0.3, still
  // high at the default width, is low.
  EXPECT_EQ(synth::Shape(Waveform::Square, 0.2, 0.25), 1.0);
  EXPECT_EQ(synth::Shape(Waveform::Square, 0.3, 0.25), -1.0) << "the pulse width moves the edge";
}

TEST(Oscillator, RunsAtTheAskedFrequencyForEveryWaveform) {
  for (Waveform waveform : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
    for (double hz : {110.0, 441.0, 1500.0}) {
      SCOPED_TRACE("waveform " + std::to_string(static_cast<int>(waveform)) + " at " + std::to_string(hz) + " Hz");
      // Start a quarter cycle in, so no cycle begins exactly on the first sample.
      synth::Oscillator osc(waveform, 0.3);
      int cycles = 0;
      double previous = osc.Next(hz);
      for (int i = 1; i < synth::kSampleRate; ++i) {
        const double value = osc.Next(hz);
        // A rise through zero happens once per cycle in all four shapes, so the count over one
        // second is the frequency in Hz.
        if (previous < 0.0 && value >= 0.0) ++cycles;
        previous = value;
      }
      // The one-second window can cut a cycle at its ends, so the count may be off by one.
      EXPECT_NEAR(cycles, hz, 1.0);
    }
  }
}

TEST(Oscillator, SweepsWithoutJumpsAndStaysNearFullScale) {
  synth::Oscillator sine(Waveform::Sine);
  synth::Oscillator saw(Waveform::Saw);
  double previous = sine.Next(100.0);
  double peak = 0.0;
  for (int i = 1; i < synth::kSampleRate; ++i) {
    // The pitch climbs evenly from 100 Hz to just under 3100 Hz within the second.
    const double hz = 100.0 + 3000.0 * i / synth::kSampleRate;
    const double value = sine.Next(hz);
    // A continuous phase moves a sine by at most 2 pi f / rate per sample.
    ASSERT_LE(std::abs(value - previous), 2.0 * synth::kPi * hz / synth::kSampleRate + 1e-9) << "sample " << i;
    previous = value;
    peak = std::max(peak, std::abs(saw.Next(hz)));
  }
  EXPECT_GT(peak, 0.9);
  EXPECT_LT(peak, 1.2) << "the band-limiting corrections must not overshoot much";
}

TEST(Oscillator, BandLimitedSawSmoothsItsJumpOverASample) {
  // Naive, the saw drops by 2 in one sample at every wrap; the correction spreads the drop, so
  // no single step is anywhere near that large.
  synth::Oscillator saw(Waveform::Saw);
  // At 2000 Hz a cycle lasts 11.025 samples. As that is not a whole number, the wraps fall at
  // different points between samples and many alignments get tested.
  const double hz = 2000.0;
  double previous = saw.Next(hz);
  double largestStep = 0.0;
  for (int i = 1; i < 2000; ++i) {
    const double value = saw.Next(hz);
    largestStep = std::max(largestStep, std::abs(value - previous));
    previous = value;
  }
  EXPECT_LT(largestStep, 1.5);
  // The ramp itself climbs only 2 * 2000 / 22050, about 0.18 per sample, so a step above 0.5 must
  // come from the wrap.
  EXPECT_GT(largestStep, 0.5) << "it still falls steeply";
}
