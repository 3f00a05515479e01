#pragma once
// The attack-decay-sustain-release envelope of a note, as a function of time, with straight
// segments: 0 to 1 over `attack`, down to `sustain` over `decay`, held while the gate is open,
// then down to 0 over `release` from wherever the level was when the gate closed.

namespace synth {

struct Adsr {
  double attack = 0.01;  // seconds
  double decay = 0.1;    // seconds
  double sustain = 0.7;  // level, 0..1
  double release = 0.1;  // seconds

  // Level at `seconds` after the note starts, for a gate held `gateSeconds` long.
  double At(double seconds, double gateSeconds) const;
  // Level while the gate is still held.
  double HeldAt(double seconds) const;
  // Seconds until the note is silent for a gate held `gateSeconds` long.
  double Length(double gateSeconds) const { return gateSeconds + release; }
};

}  // namespace synth
