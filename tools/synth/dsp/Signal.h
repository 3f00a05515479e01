#pragma once
// Mono sample buffers of the synthesiser and the few operations every recipe uses on them.
// Samples are floats, nominally -1..1; time is in seconds at the one sample rate below.

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 22050;  // Hz, the rate of every clip (the voices come out at it too)
inline constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;

// Number of samples in `seconds` (rounded to the nearest sample, never negative).
std::size_t SampleCount(double seconds);
// Start time, in seconds, of sample `index`.
inline double TimeOf(std::size_t index) { return static_cast<double>(index) / kSampleRate; }

// A buffer of `seconds` of silence.
Signal Silence(double seconds);

// A buffer of `seconds` whose sample i is sample(t) at t = i / kSampleRate. Recipes that are a
// formula in time read best this way.
template <class Sample>
Signal Generate(double seconds, Sample&& sample) {
  Signal out(SampleCount(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(sample(TimeOf(i)));
  return out;
}

// Adds `source` times `gain` into `target` from `atSeconds` on, growing `target` as needed.
void MixInto(Signal& target, const Signal& source, double atSeconds, float gain = 1.0f);
void Scale(Signal& signal, float gain);

float Peak(const Signal& signal);  // largest magnitude
float Rms(const Signal& signal);   // root mean square over the whole buffer

// Scales so that the largest magnitude is `peak` (a silent buffer stays silent).
void NormalizePeak(Signal& signal, float peak);

// Linear fades over the first or last `seconds` (clipped to the buffer).
void FadeIn(Signal& signal, double seconds);
void FadeOut(Signal& signal, double seconds);

// Gentle saturation: tanh(drive * x), rescaled so that a full-scale input stays full scale.
void SoftClip(Signal& signal, float drive);

// For looping clips rendered with a tail (reverb, releases) past their loop length: adds
// everything after `loopSamples` back onto the start and cuts the buffer to `loopSamples`, so the
// tail of the last bar sounds over the first one when the clip wraps around.
void WrapTail(Signal& signal, std::size_t loopSamples);

// For looping textures (hiss, hum, water) rendered `seconds` longer than the loop: blends the
// extra end into the start with equal-power weights and cuts it off, so the last sample flows
// into the first one.
void CrossfadeLoop(Signal& signal, double seconds);

}  // namespace synth
