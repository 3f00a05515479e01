#pragma once
// What the route guidance asks of a courtesy or school-bus level script on its object: how many
// stops the level has and how many are served, which variant it is, and to show its final
// destination. A level without one (the career) is guided straight to `busstation` once its
// `destinations` are used up.

namespace game {

class GuidedLevel {
 public:
  virtual ~GuidedLevel() = default;
  virtual int totaltarget() const = 0;
  virtual int totalbusStopObtained() const = 0;
  virtual bool schoolBusLevel() const = 0;
  // Shows missionModeFinalDestination for the school-bus variant, finalDestination otherwise.
  virtual void ShowFinalDestination() = 0;
};

}  // namespace game
