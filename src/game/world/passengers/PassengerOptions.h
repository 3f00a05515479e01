#pragma once
// One thing a passenger may ask the driver for: the line, what it is about, the option on the
// steering-wheel menu that serves it, the two answers offered and the passenger's reaction to
// each. A record the scene fills; PassengerRandom lists the level's requests. The three clips are
// the same lines spoken.

#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "game/bus/wheeloption.h"

namespace engine {
class Registry;
}

namespace game {

class PassengerOptions : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  std::string Conversation;  // the passenger's line
  bool Wifi = false;         // what the request is about
  bool Meal = false;
  bool Ac = false;
  bool Screen = false;
  bool SeatComfort = false;
  bool Accident = false;
  bool Radio = false;
  wheeloption option = wheeloption::Meal;  // the menu entry that serves it
  bool haveOption = false;
  std::string PositiveAnswer;
  std::string NegativeAnswer;
  std::string PositiveFeedback;
  std::string NegativeFeedback;
  Clip ConversationVoice;  // spoken lines; any may be empty
  Clip PositiveVoice;
  Clip NegativeVoice;

  static void Register(engine::Registry& registry);
};

}  // namespace game
