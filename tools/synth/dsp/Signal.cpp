/*
 * Converts times to sample counts and edits whole buffers in place: mixing, gain, levels, fades,
 * saturation and loop seams. Everything timed goes through the same rounding, so lengths and
 * offsets agree to the sample. Mixing may lengthen a buffer, while the loop functions may shorten
 * it, so fades at the end belong after the length is final.
 */
#include "synth/dsp/Signal.h"

#include <algorithm>
#include <cmath>

namespace synth {

std::size_t SampleCount(double seconds) {
  // Written as a negated comparison so that NaN gives 0 as well, like zero and negative times.
  if (!(seconds > 0.0)) return 0;
  return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

Signal Silence(double seconds) { return Signal(SampleCount(seconds), 0.0f); }

void MixInto(Signal& target, const Signal& source, double atSeconds, float gain) {
  const std::size_t offset = SampleCount(atSeconds);
  if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
  for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

void Scale(Signal& signal, float gain) {
  for (float& s : signal) s *= gain;
}

float Peak(const Signal& signal) {
  float peak = 0.0f;
  for (float s : signal) peak = std::max(peak, std::abs(s));
  return peak;
}

float Rms(const Signal& signal) {
  if (signal.empty()) return 0.0f;
  double sum = 0.0;
  // Squares are summed in double, since a float sum would lose small terms in a long clip.
  for (float s : signal) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(signal.size())));
}

void NormalizePeak(Signal& signal, float peak) {
  const float current = Peak(signal);
  if (current > 0.0f) Scale(signal, peak / current);
}

void FadeIn(Signal& signal, double seconds) {
  const std::size_t n = std::min(SampleCount(seconds), signal.size());
  for (std::size_t i = 0; i < n; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeOut(Signal& signal, double seconds) {
  const std::size_t n = std::min(SampleCount(seconds), signal.size());
  const std::size_t start = signal.size() - n;
  // The last sample reaches exactly zero: with n = 4 the weights are 0.75, 0.5, 0.25 and 0.
  for (std::size_t i = 0; i < n; ++i) signal[start + i] *= static_cast<float>(n - 1 - i) / static_cast<float>(n);
}

void SoftClip(Signal& signal, float drive) {
  const float norm = std::tanh(drive);
  for (float& s : signal) s = std::tanh(drive * s) / norm;
}

void WrapTail(Signal& signal, std::size_t loopSamples) {
  if (signal.size() <= loopSamples) {
    signal.resize(loopSamples, 0.0f);
    return;
  }
  // The modulo folds a tail longer than the loop several times over: with a loop of 100 samples,
  // sample 250 lands on 50.
  for (std::size_t i = loopSamples; i < signal.size(); ++i) signal[i % loopSamples] += signal[i];
  signal.resize(loopSamples);
}

void CrossfadeLoop(Signal& signal, double seconds) {
  const std::size_t fade = SampleCount(seconds);
  // A buffer too short to hold both fades is left as it is, at its full length.
  if (fade == 0 || signal.size() <= 2 * fade) return;
  // With 1000 samples and a fade of 100 the loop is 900: sample 900 blends into sample 0, and
  // sample 899 becomes the last.
  const std::size_t loop = signal.size() - fade;
  for (std::size_t i = 0; i < fade; ++i) {
    // At i = 0 the start is all tail, so it carries on from the sample before the cut.
    const double w = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
    const double head = std::sin(0.5 * kPi * w);
    const double tail = std::cos(0.5 * kPi * w);
    signal[i] = static_cast<float>(head * signal[i] + tail * signal[loop + i]);
  }
  signal.resize(loop);
}

}  // namespace synth
