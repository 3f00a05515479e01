/*
 * Registers the fields of PassengerOptions by name and contains no other behaviour.
 */
#include "game/world/passengers/PassengerOptions.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"

namespace game {

void PassengerOptions::Register(engine::Registry& registry) {
  // Each string is the name the registry gets for the member beside it. The compiler checks the
  // member pointer but not the string, so renaming a member leaves its registered name as it was,
  // and a new member is not registered until it gets a line of its own here.
  registry.Add<PassengerOptions>("PassengerOptions")
      .Field("Conversation", &PassengerOptions::Conversation)
      .Field("Wifi", &PassengerOptions::Wifi)
      .Field("Meal", &PassengerOptions::Meal)
      .Field("Ac", &PassengerOptions::Ac)
      .Field("Screen", &PassengerOptions::Screen)
      .Field("SeatComfort", &PassengerOptions::SeatComfort)
      .Field("Accident", &PassengerOptions::Accident)
      .Field("Radio", &PassengerOptions::Radio)
      .Field("option", &PassengerOptions::option)
      .Field("haveOption", &PassengerOptions::haveOption)
      .Field("PositiveAnswer", &PassengerOptions::PositiveAnswer)
      .Field("NegativeAnswer", &PassengerOptions::NegativeAnswer)
      .Field("PositiveFeedback", &PassengerOptions::PositiveFeedback)
      .Field("NegativeFeedback", &PassengerOptions::NegativeFeedback)
      .Field("ConversationVoice", &PassengerOptions::ConversationVoice)
      .Field("PositiveVoice", &PassengerOptions::PositiveVoice)
      .Field("NegativeVoice", &PassengerOptions::NegativeVoice);
}

}  // namespace game
