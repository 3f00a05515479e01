/*
 * Renders drum hits one sample at a time through Generate. A voice builds its own oscillators,
 * filters and seeded noise, which the callback captures by reference, so phase and filter state
 * carry on from sample to sample and nothing is shared between hits. Kick, Snare and Tom add noise
 * to a falling sine, the two hats share one recipe, and Clap is filtered noise alone.
 */
#include "synth/instruments/Drums.h"

#include <array>
#include <cmath>

#include "synth/dsp/Noise.h"
#include "synth/dsp/OnePole.h"
#include "synth/dsp/Oscillator.h"
#include "synth/dsp/ResonantFilter.h"

namespace synth {

namespace {

// A sine whose pitch falls from `startHz` to `endHz` with time constant `sweep`.
class DroppingSine {
 public:
  DroppingSine(double startHz, double endHz, double sweep) : start_(startHz), end_(endHz), sweep_(sweep) {}
  // After one `sweep` about 37% of the gap is left: the kick falls from 160 Hz to about 89 Hz at
  // 0.04 s. The oscillator advances on each call, so call this once per sample, in time order.
  double Next(double t) { return osc_.Next(end_ + (start_ - end_) * std::exp(-t / sweep_)); }

 private:
  Oscillator osc_{Waveform::Sine};
  double start_;
  double end_;
  double sweep_;
};

// Six detuned squares: the metallic ring under a hi-hat's noise.
class Metal {
 public:
  double Next() {
    double x = 0.0;
    for (std::size_t i = 0; i < oscs_.size(); ++i) x += oscs_[i].Next(kHz[i]);
    return x / static_cast<double>(oscs_.size());
  }

 private:
  // Next() pairs these with oscs_ by index, so both arrays must keep the same length.
  static constexpr std::array<double, 6> kHz = {1047.0, 1480.0, 1865.0, 2489.0, 2960.0, 3951.0};
  std::array<Oscillator, 6> oscs_{Oscillator(Waveform::Square, 0.0), Oscillator(Waveform::Square, 0.2),
                                  Oscillator(Waveform::Square, 0.4), Oscillator(Waveform::Square, 0.6),
                                  Oscillator(Waveform::Square, 0.8), Oscillator(Waveform::Square, 0.9)};
};

Signal Hat(double velocity, std::uint32_t seed, double decay, double seconds) {
  Noise noise(seed);
  Metal metal;
  ResonantFilter high(7000.0, 0.9);
  return Generate(seconds, [&](double t) {
    const double x = 0.7 * noise.Next() + 0.5 * metal.Next();
    return velocity * std::exp(-t / decay) * high.HighPass(x) * 0.8;
  });
}

}  // namespace

Signal Kick(double velocity, std::uint32_t seed) {
  DroppingSine body(160.0, 48.0, 0.04);
  Noise noise(seed);
  OnePole click(OnePole::Mode::LowPass, 3000.0);
  return Generate(0.45, [&](double t) {
    const double thump = body.Next(t) * std::exp(-t / 0.16);
    const double beater = click.Process(noise.Next()) * std::exp(-t / 0.004);
    // Velocity comes after tanh, so a soft hit is saturated just as much and is only quieter.
    return velocity * std::tanh(1.5 * (thump + 0.6 * beater));
  });
}

Signal Snare(double velocity, std::uint32_t seed) {
  DroppingSine shell(240.0, 185.0, 0.02);
  Noise noise(seed);
  ResonantFilter wires(3500.0, 0.7);
  OnePole thin(OnePole::Mode::HighPass, 900.0);
  return Generate(0.32, [&](double t) {
    const double tone = 0.55 * shell.Next(t) * std::exp(-t / 0.05);
    const double rattle = thin.Process(wires.BandPass(noise.Next())) * std::exp(-t / 0.09) * 1.6;
    return velocity * (tone + rattle) * 0.8;
  });
}

Signal Clap(double velocity, std::uint32_t seed) {
  Noise noise(seed);
  ResonantFilter band(1300.0, 1.4);
  return Generate(0.35, [&](double t) {
    // Three quick hands, then the room.
    double level = 0.0;
    for (double hit : {0.0, 0.011, 0.022}) {
      if (t >= hit) level = std::max(level, std::exp(-(t - hit) / 0.006));
    }
    // Before 0.022 s the exponential would exceed 0.6 (about 0.77 at t = 0) and fill the gaps
    // between hands, hence the gate. Because the louder envelope wins, the room takes over about 3
    // ms after the last hand.
    level = std::max(level, 0.6 * std::exp(-(t - 0.022) / 0.09) * (t >= 0.022 ? 1.0 : 0.0));
    return velocity * level * band.BandPass(noise.Next()) * 1.8;
  });
}

Signal ClosedHat(double velocity, std::uint32_t seed) { return Hat(velocity, seed, 0.022, 0.09); }

Signal OpenHat(double velocity, std::uint32_t seed) { return Hat(velocity, seed, 0.16, 0.45); }

Signal Tom(double hz, double velocity, std::uint32_t seed) {
  // A 100 Hz tom starts at 160 Hz and has dropped to about 122 Hz after 0.05 s.
  DroppingSine head(hz * 1.6, hz, 0.05);
  Noise noise(seed);
  OnePole soft(OnePole::Mode::LowPass, 1500.0);
  return Generate(0.6, [&](double t) {
    const double body = head.Next(t) * std::exp(-t / 0.22);
    const double stick = soft.Process(noise.Next()) * std::exp(-t / 0.01) * 0.4;
    return velocity * std::tanh(1.3 * (body + stick));
  });
}

}  // namespace synth
