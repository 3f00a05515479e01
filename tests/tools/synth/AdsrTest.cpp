/*
 * Checks the envelope level at chosen times for a given gate length, with ordinary segments and
 * with zero-length ones.
 */
#include "synth/dsp/Adsr.h"

#include <gtest/gtest.h>

TEST(Adsr, LevelsAtKnownPointsOfTheEnvelope) {
  const synth::Adsr adsr{0.1, 0.2, 0.5, 0.4};
  struct Case {
    double t;
    double gate;
    double expected;
  };
  // With the gate closed at 0.05 the attack has reached 0.5; at t 0.25, half of the 0.4 s release
  // has passed, which leaves 0.25.
  const Case cases[] = {
      {-0.1, 1.0, 0.0},                                                         // before the note
      {0.0, 1.0, 0.0},   {0.05, 1.0, 0.5},   {0.1, 1.0, 1.0},                   // attack
      {0.2, 1.0, 0.75},  {0.3, 1.0, 0.5},                                       // decay to sustain
      {0.9, 1.0, 0.5},                                                          // held
      {1.0, 1.0, 0.5},   {1.2, 1.0, 0.25},   {1.4, 1.0, 0.0}, {2.0, 1.0, 0.0},  // release
      {0.05, 0.05, 0.5}, {0.25, 0.05, 0.25},  // gate closed mid-attack: release from where it was
      {0.2, 0.2, 0.75},  {0.4, 0.2, 0.375},   // gate closed mid-decay
  };
  for (const Case& c : cases) EXPECT_NEAR(adsr.At(c.t, c.gate), c.expected, 1e-9) << "t " << c.t << " gate " << c.gate;
  // The total length is the gate plus the release: 1.0 + 0.4.
  EXPECT_DOUBLE_EQ(adsr.Length(1.0), 1.4);
}

TEST(Adsr, ZeroLengthSegmentsJumpStraightToTheirLevel) {
  const synth::Adsr adsr{0.0, 0.0, 0.6, 0.1};
  EXPECT_DOUBLE_EQ(adsr.At(0.0, 1.0), 0.6);
  EXPECT_DOUBLE_EQ(adsr.At(0.5, 1.0), 0.6);
  // Halfway through the 0.1 s release, half of the 0.6 sustain is left.
  EXPECT_NEAR(adsr.At(1.05, 1.0), 0.3, 1e-9);
}
