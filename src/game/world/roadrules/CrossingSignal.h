#pragma once
// What a school crossing reads of its traffic signal: the seconds of red left on its countdown.
// The signal zone (TrafficLightStatus) implements it; the crossing finds it on the object it names.

namespace game {

class CrossingSignal {
 public:
  virtual ~CrossingSignal() = default;
  // Seconds of red left (the signal's `time`); it keeps falling below 0 while red lasts.
  virtual float redTimeLeft() const = 0;
};

}  // namespace game
