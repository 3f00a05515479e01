/*
 * Feeds a single impulse into the echo and the reverb and studies what comes out. The echo is
 * checked sample by sample, since its repeats fall at known places. The reverb is judged by the
 * energy in stretches of time, because its tail has no simple closed form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "synth/dsp/Echo.h"
#include "synth/dsp/Reverb.h"
#include "synth/dsp/Signal.h"

TEST(Echo, RepeatsAnImpulseAtTheDelayEachTimeQuieterByTheFeedback) {
  const double delay = 0.1;
  synth::Echo echo(delay, 0.5, 0.8);
  const std::size_t step = synth::SampleCount(delay);
  std::vector<double> out(4 * step);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = echo.Process(i == 0 ? 1.0 : 0.0);
  EXPECT_DOUBLE_EQ(out[0], 1.0) << "the dry signal passes at once";
  // The first repeat has the wet level 0.8; each later one is halved by the feedback, giving 0.4
  // and 0.2.
  EXPECT_DOUBLE_EQ(out[step], 0.8);
  EXPECT_DOUBLE_EQ(out[2 * step], 0.4);
  EXPECT_DOUBLE_EQ(out[3 * step], 0.2);
  double between = 0.0;
  for (std::size_t i = 1; i < out.size(); ++i) {
    if (i % step != 0) between += std::abs(out[i]);
  }
  EXPECT_EQ(between, 0.0) << "nothing sounds between the repeats";
}

TEST(Reverb, PassesTheDrySoundAndLeavesATailThatDiesAway) {
  synth::Reverb reverb(0.6, 0.4, 0.5);
  std::vector<double> out(synth::SampleCount(4.0));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = reverb.Process(i == 0 ? 1.0 : 0.0);
  EXPECT_DOUBLE_EQ(out[0], 1.0);
  const auto energy = [&](double from, double to) {
    double sum = 0.0;
    for (std::size_t i = synth::SampleCount(from); i < synth::SampleCount(to); ++i) sum += out[i] * out[i];
    return sum;
  };
  // Starting at 1 ms, about 22 samples in, keeps the dry impulse at sample 0 out of the tail's
  // energy.
  EXPECT_GT(energy(0.001, 0.5), 1e-3) << "a tail follows the impulse";
  EXPECT_LT(energy(1.0, 1.5), energy(0.001, 0.5));
  EXPECT_LT(energy(3.5, 4.0), 1e-3 * energy(0.001, 0.5)) << "and fades out";
}

TEST(Reverb, ABiggerRoomRingsLonger) {
  const auto lateEnergy = [](double room) {
    synth::Reverb reverb(room, 0.4, 1.0);
    double sum = 0.0;
    for (std::size_t i = 0; i < synth::SampleCount(2.0); ++i) {
      const double y = reverb.Process(i == 0 ? 1.0 : 0.0);
      // Only the second after the first counts, so the sum measures how long the room rings and
      // not how loud it starts.
      if (i > synth::SampleCount(1.0)) sum += y * y;
    }
    return sum;
  };
  EXPECT_GT(lateEnergy(0.9), 10.0 * lateEnergy(0.2));
}
