/*
 * Measures a signal in two independent ways. Spectral figures come from AverageSpectrum, which
 * averages the power of overlapping windowed frames passed through Fft; the strongest frequency,
 * band share, centroid and flatness are all read from that result. The beat comes from the time
 * domain: OnsetStrength reduces the signal to a curve of energy rises, and FindBeat looks for the
 * delay at which that curve best matches itself. Measure gathers both, and signals too short for
 * either leave the matching fields at 0.
 */
#include "synth/dsp/Analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace synth {

namespace {

constexpr int kEdgeSamples = 4;
constexpr std::size_t kOnsetHop = 256;  // samples, about 12 ms
constexpr double kShortestBeat = 0.25;  // seconds
constexpr double kLongestBeat = 2.0;

// In-place radix-2 FFT; `values.size()` is a power of two.
void Fft(std::vector<std::complex<double>>& values) {
  const std::size_t n = values.size();
  // Reorders the values by bit-reversed index, with `j` counting up from the top bit. For 8
  // values, 1 (001) swaps with 4 (100) and 3 (011) with 6 (110). The test i < j swaps each pair
  // once; without it the second visit would undo the first.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  // Merges neighbouring transforms of half the length into one of `length`, in place. Both inputs
  // are copied out first because the two writes overwrite them.
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2.0 * kPi / static_cast<double>(length));
    for (std::size_t start = 0; start < n; start += length) {
      std::complex<double> w = 1.0;
      for (std::size_t k = 0; k < length / 2; ++k) {
        const std::complex<double> even = values[start + k];
        const std::complex<double> odd = w * values[start + k + length / 2];
        values[start + k] = even + odd;
        values[start + k + length / 2] = even - odd;
        w *= step;
      }
    }
  }
}

double BinHz(std::size_t bin, std::size_t frameSize) {
  return static_cast<double>(bin) * kSampleRate / static_cast<double>(frameSize);
}

float EdgeLevel(const Signal& signal, bool atEnd) {
  // A signal shorter than the edge is read whole, and an empty one gives 0.
  const std::size_t n = std::min<std::size_t>(kEdgeSamples, signal.size());
  float level = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t index = atEnd ? signal.size() - 1 - i : i;
    level = std::max(level, std::abs(signal[index]));
  }
  return level;
}

// Half-wave rectified rise of the short-time energy: large where a drum hits.
std::vector<double> OnsetStrength(const Signal& signal) {
  std::vector<double> energy;
  for (std::size_t start = 0; start + kOnsetHop <= signal.size(); start += kOnsetHop) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + kOnsetHop; ++i) sum += static_cast<double>(signal[i]) * signal[i];
    energy.push_back(std::sqrt(sum / kOnsetHop));
  }
  std::vector<double> onset(energy.size(), 0.0);
  // Falls in energy count as 0, so energies of 0.1, 0.5 and 0.3 give onsets of 0, 0.4 and 0. The
  // first hop has no predecessor and stays 0.
  for (std::size_t i = 1; i < energy.size(); ++i) onset[i] = std::max(0.0, energy[i] - energy[i - 1]);
  return onset;
}

void FindBeat(const Signal& signal, Measurement& m) {
  std::vector<double> onset = OnsetStrength(signal);
  const double hopSeconds = static_cast<double>(kOnsetHop) / kSampleRate;
  const auto shortest = static_cast<std::size_t>(kShortestBeat / hopSeconds);
  const auto longest = static_cast<std::size_t>(kLongestBeat / hopSeconds);
  // Needs about 4 seconds of sound, so that even the longest lag compares at least half of the
  // curve with itself.
  if (onset.size() < 2 * longest) return;
  double mean = 0.0;
  for (double v : onset) mean += v;
  mean /= static_cast<double>(onset.size());
  // Onsets are never negative, so without removing the mean every lag would seem to match. A curve
  // with no variation then sums to zero and is given up below.
  for (double& v : onset) v -= mean;
  double zeroLag = 0.0;
  for (double v : onset) zeroLag += v * v;
  if (zeroLag <= 0.0) return;
  for (std::size_t lag = shortest; lag <= longest; ++lag) {
    double sum = 0.0;
    for (std::size_t i = lag; i < onset.size(); ++i) sum += onset[i] * onset[i - lag];
    // A longer lag has fewer pairs to add up, so the sum is scaled to the full count: with 400
    // hops and a lag of 100, by 400/300. Without this, short periods would be favoured.
    const double strength = sum / zeroLag * static_cast<double>(onset.size()) / static_cast<double>(onset.size() - lag);
    // Strength starts at 0 in a fresh Measurement, so only a positive match counts, and on a tie
    // the shorter period stays.
    if (strength > m.beatStrength) {
      m.beatStrength = strength;
      m.beatSeconds = static_cast<double>(lag) * hopSeconds;
    }
  }
}

}  // namespace

std::vector<double> AverageSpectrum(const Signal& signal, int frameSize) {
  const auto n = static_cast<std::size_t>(frameSize);
  std::vector<double> power(n / 2 + 1, 0.0);
  // Without one full frame the result is all zeros. The early return also keeps the frame count
  // below from being zero when it divides.
  if (signal.size() < n) return power;
  std::vector<double> window(n);
  for (std::size_t i = 0; i < n; ++i) window[i] = 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(i) / n);
  std::vector<std::complex<double>> frame(n);
  std::size_t frames = 0;
  // Frames overlap by half, since the window fades out both ends of each. A signal of 1536 samples
  // gives two frames of 1024, starting at 0 and 512; a remainder too short for a frame is ignored.
  for (std::size_t start = 0; start + n <= signal.size(); start += n / 2, ++frames) {
    // Assigning a real number also clears the imaginary part that the previous transform left in
    // the buffer.
    for (std::size_t i = 0; i < n; ++i) frame[i] = window[i] * signal[start + i];
    Fft(frame);
    for (std::size_t bin = 0; bin <= n / 2; ++bin) power[bin] += std::norm(frame[bin]);
  }
  for (double& p : power) p /= static_cast<double>(frames);
  return power;
}

double StrongestFrequency(const Signal& signal, double lowHz, double highHz) {
  const std::vector<double> power = AverageSpectrum(signal);
  // Recovers the frame size from the bin count: 513 bins mean 1024 samples.
  const std::size_t frameSize = 2 * (power.size() - 1);
  std::size_t best = 0;
  for (std::size_t bin = 1; bin < power.size(); ++bin) {
    const double hz = BinHz(bin, frameSize);
    // Bin 0 is never a candidate, so `best` at 0 means nothing has been found yet. If no bin lies
    // in the range, the result is 0 Hz.
    if (hz >= lowHz && hz <= highHz && (best == 0 || power[bin] > power[best])) best = bin;
  }
  return BinHz(best, frameSize);
}

double BandEnergyShare(const Signal& signal, double lowHz, double highHz) {
  const std::vector<double> power = AverageSpectrum(signal);
  const std::size_t frameSize = 2 * (power.size() - 1);
  double total = 0.0;
  double band = 0.0;
  for (std::size_t bin = 1; bin < power.size(); ++bin) {
    const double hz = BinHz(bin, frameSize);
    total += power[bin];
    if (hz >= lowHz && hz <= highHz) band += power[bin];
  }
  return total > 0.0 ? band / total : 0.0;
}

Measurement Measure(const Signal& signal) {
  Measurement m;
  m.seconds = static_cast<double>(signal.size()) / kSampleRate;
  m.peak = Peak(signal);
  m.rms = Rms(signal);
  m.startLevel = EdgeLevel(signal, false);
  m.endLevel = EdgeLevel(signal, true);
  const std::vector<double> power = AverageSpectrum(signal);
  const std::size_t frameSize = 2 * (power.size() - 1);
  double total = 0.0;
  double weighted = 0.0;
  double logSum = 0.0;
  for (std::size_t bin = 1; bin < power.size(); ++bin) {
    total += power[bin];
    weighted += power[bin] * BinHz(bin, frameSize);
    // The small offset keeps the logarithm finite for a bin with no power.
    logSum += std::log(power[bin] + 1e-12);
  }
  const auto bins = static_cast<double>(power.size() - 1);
  if (total > 0.0) {
    m.centroidHz = weighted / total;
    m.flatness = std::exp(logSum / bins) / (total / bins);
  }
  FindBeat(signal, m);
  return m;
}

}  // namespace synth
