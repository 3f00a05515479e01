#pragma once
// When the passengers talk: once people sit in the bus and it is on its way, every so many seconds
// of driving one of them speaks up, by turns with a request from the level's list (the line
// written on the speech panel, then the two answers) and a free comment. Nobody speaks up while a
// request waits for its answer. It sits beside PassengerRandom on the level controller's object.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class PassengerRandom;

class CabinConversation : public engine::Component {
 public:
  float firstAfter = 12.0f;  // seconds of driving with passengers on board before the first line
  float every = 30.0f;       // seconds of driving between two lines
  float minSpeed = 15.0f;    // km/h; below it the bus is not on its way
  std::vector<std::string> comments;

  // Read-outs.
  float drivingSeconds = 0.0f;  // counted while passengers ride and nobody waits for an answer
  int spoken = 0;               // lines so far: even ones are requests, odd ones comments
  int nextRequest = 0;          // index into the requests of the next request
  int nextComment = 0;

  void Update() override;
  // The next line now, whatever the clock says (the scripts and the tutorial use it).
  void SpeakUp();

  static void Register(engine::Registry& registry);

 private:
  PassengerRandom* Talk() const;
  bool PassengersRiding() const;
};

}  // namespace game
