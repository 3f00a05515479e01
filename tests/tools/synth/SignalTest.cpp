/*
 * Exercises the basic operations on sample buffers with inputs small enough to work out by hand:
 * sizing, mixing, levelling, fading and closing loops. Most of them change the signal in place,
 * and some also change its length. Noise is tested here too, both as the raw material for the
 * crossfade test and for its own repeatability and range.
 */
#include "synth/dsp/Signal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "synth/dsp/Noise.h"

TEST(Signal, SampleCountsRoundToTheNearestSampleAndNeverGoNegative) {
  EXPECT_EQ(synth::SampleCount(1.0), 22050u);
  // The argument is 0.6 of a sample long, which rounds up to 1; truncation would give 0.
  EXPECT_EQ(synth::SampleCount(0.5 / 22050.0 * 1.2), 1u);
  EXPECT_EQ(synth::SampleCount(0.0), 0u);
  EXPECT_EQ(synth::SampleCount(-3.0), 0u);
  EXPECT_EQ(synth::Silence(0.1).size(), 2205u);
}

TEST(Signal, MixIntoAddsAtAnOffsetAndGrowsTheTarget) {
  synth::Signal target = {1.0f, 1.0f};
  const synth::Signal source = {1.0f, 2.0f, 3.0f};
  // The offset is one sample and the gain 0.5, so the source lands as 0.5, 1.0, 1.5 from index 1.
  // The first overlaps the target, giving 1.5, and the other two extend it.
  synth::MixInto(target, source, 1.0 / synth::kSampleRate, 0.5f);
  EXPECT_EQ(target, (synth::Signal{1.0f, 1.5f, 1.0f, 1.5f}));
}

TEST(Signal, PeakRmsAndNormalizing) {
  synth::Signal s = {0.0f, -0.5f, 0.25f, 0.5f};
  EXPECT_FLOAT_EQ(synth::Peak(s), 0.5f);
  EXPECT_FLOAT_EQ(synth::Rms(s), std::sqrt((0.25f + 0.0625f + 0.25f) / 4.0f));
  synth::NormalizePeak(s, 0.8f);
  // The gain is 0.8 / 0.5 = 1.6, applied to all samples alike, so 0.25 becomes 0.4 and signs are
  // kept.
  EXPECT_EQ(s, (synth::Signal{0.0f, -0.8f, 0.4f, 0.8f}));
  synth::Signal silent(10, 0.0f);
  synth::NormalizePeak(silent, 1.0f);
  EXPECT_EQ(synth::Peak(silent), 0.0f) << "silence stays silence, without dividing by zero";
}

TEST(Signal, FadesRampTheEdgesToZero) {
  synth::Signal s(100, 1.0f);
  synth::FadeIn(s, 10.0 / synth::kSampleRate);
  synth::FadeOut(s, 10.0 / synth::kSampleRate);
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_EQ(s.back(), 0.0f);
  // Five samples into a ten-sample ramp the gain is 5/10.
  EXPECT_FLOAT_EQ(s[5], 0.5f);
  EXPECT_EQ(s[50], 1.0f);
}

TEST(Signal, WrapTailFoldsWhatRingsPastTheLoopOntoItsStart) {
  synth::Signal s = {1.0f, 2.0f, 3.0f, 4.0f, 10.0f, 20.0f, 30.0f};
  synth::WrapTail(s, 3);
  // Index i is added onto i modulo 3: the 4 and the 30 land on the first sample, the 10 on the
  // second and the 20 on the third. A tail longer than the loop therefore wraps more than once.
  EXPECT_EQ(s, (synth::Signal{1.0f + 4.0f + 30.0f, 2.0f + 10.0f, 3.0f + 20.0f}));
  synth::Signal shorter = {1.0f};
  synth::WrapTail(shorter, 3);
  // A signal shorter than the loop is padded with silence to the full length.
  EXPECT_EQ(shorter, (synth::Signal{1.0f, 0.0f, 0.0f}));
}

TEST(Signal, CrossfadeLoopMakesTheLastSampleFlowIntoTheFirst) {
  // White noise, cut anywhere, jumps by about its full range at the seam; after the blend the
  // seam's step is like any step between neighbouring samples of the smooth signal.
  synth::Noise noise(5);
  synth::Signal s(synth::SampleCount(1.5));
  double smooth = 0.0;
  // Each value keeps 99% of the last and takes 1% of new noise, which makes neighbouring samples
  // close enough for a bad seam to stand out.
  for (float& v : s) v = static_cast<float>(smooth = 0.99 * smooth + 0.01 * noise.Next());
  const std::size_t extra = synth::SampleCount(0.5);
  // The crossfade works in place, so the untouched part can only be checked against a copy.
  const synth::Signal original = s;
  synth::CrossfadeLoop(s, 0.5);
  // The blend uses up its own length: 1.5 s with a 0.5 s crossfade leaves 1 s.
  ASSERT_EQ(s.size(), original.size() - extra);
  double largestStep = 0.0;
  for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(double(s[i]) - s[i - 1]));
  EXPECT_LE(std::abs(double(s.front()) - s.back()), 2.0 * largestStep);
  EXPECT_EQ(s[extra + 10], original[extra + 10]) << "after the blend the signal is untouched";
}

TEST(Noise, IsTheSameForASeedDiffersBetweenSeedsAndFillsItsRange) {
  synth::Noise a(42);
  synth::Noise b(42);
  synth::Noise c(43);
  double sum = 0.0;
  // The extremes start at the opposite ends of the range so that real samples replace them.
  double low = 1.0;
  double high = -1.0;
  int same = 0;
  const int n = 100000;
  for (int i = 0; i < n; ++i) {
    const double x = a.Next();
    ASSERT_EQ(x, b.Next());
    same += x == c.Next() ? 1 : 0;
    sum += x;
    low = std::min(low, x);
    high = std::max(high, x);
  }
  EXPECT_LT(same, 10);
  // For even noise in this range the mean of 100000 values strays by about 0.002, so 0.01 leaves
  // ample room.
  EXPECT_NEAR(sum / n, 0.0, 0.01);
  EXPECT_GE(low, -1.0);
  // The upper end is exclusive, while -1 itself is allowed.
  EXPECT_LT(high, 1.0);
  EXPECT_LT(low, -0.999);
  EXPECT_GT(high, 0.999);
  synth::Noise zero(0);
  EXPECT_NE(zero.Next(), zero.Next()) << "seed 0 must not stall the generator";
}
