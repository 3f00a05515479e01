#pragma once
// The passengers' side of the cabin: a small speech panel on the driving screen that shows a
// passenger's request with two answers, the passenger's reaction with a happy or sad face, free
// comments, and a shouted complaint after the bus hits something hard. It sits on the level
// controller's object, where the bus finds it. A positive answer points the driver at the
// steering-wheel menu's entry that serves the request.
//
// Every line shown is also spoken when the level gives it a clip: the request's own clips, the
// comment clip listed beside the comment's text, the complaint's sound with its text beside it.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bus/PassengerComplaints.h"
#include "game/core/SoundType.h"
#include "game/world/passengers/PassengerOptions.h"

namespace engine {
class Registry;
}

namespace game {

class PassengerRandom : public engine::Component, public PassengerComplaints {
 public:
  using TextRef = engine::Ref<engine::Text>;
  using Clip = std::shared_ptr<engine::AudioClip>;

  // Seconds the reaction panel and a comment stay up; seconds between two complaints.
  static constexpr double kReactionSeconds = 5.0;
  static constexpr double kCommentSeconds = 5.0;
  static constexpr double kComplaintGapSeconds = 3.0;
  // Seconds RandomRequirment waits (it raises nothing).
  static constexpr double kRequirementSeconds = 45.0;

  std::vector<engine::Ref<PassengerOptions>> op;  // the level's requests, from 0
  TextRef PassengerDemand;                        // the request or comment line
  TextRef PositiveResponse;                       // label of the positive answer; its parent is the button
  TextRef NegativeResponse;
  TextRef PassengerComment;  // the reaction line
  engine::Ref<engine::Image> passengerMood;
  std::shared_ptr<engine::Sprite> Happy;
  std::shared_ptr<engine::Sprite> Sad;
  int currentDemand = 0;
  engine::Ref<engine::GameObject> PassengerCommentObject;  // the reaction panel
  engine::Ref<engine::GameObject> bg;                      // the speech panel's background
  std::vector<SoundType> slangList{SoundType::Slang1, SoundType::Slang2, SoundType::Slang3,
                                   SoundType::Slang4, SoundType::Slang4, SoundType::Slang5,
                                   SoundType::Slang6, SoundType::Slang7, SoundType::Slang8};
  bool acciedentWait = false;  // a complaint sounded less than 3 s ago

  // ---- Spoken and shown along ----
  engine::Ref<engine::AudioSource> voice;          // speaks the passengers' lines
  std::vector<std::string> commentLines;           // comments with a clip: the text...
  std::vector<Clip> commentVoices;                 // ...and its clip, by the same index
  engine::Ref<engine::GameObject> complaintPanel;  // the shout's subtitle, up while the gate is closed
  TextRef complaintText;
  // The subtitle of each complaint sound, Slang1 first.
  std::vector<std::string> complaintLines{
      "Hey! Watch where you are going!",    "Slow down, driver! This is not a race!",
      "Ouch! Easy on the brakes!",          "What kind of driving is that?",
      "Are you trying to get us all hurt?", "Careful! I just spilled my coffee!",
      "Come on, keep it smooth up there!",  "I want my ticket money back!"};
  SoundType lastComplaint = SoundType::Slang1;  // read-out: the complaint drawn last

  void GiveOptions(int r);
  void PosResponse();
  void NegResponse();
  void OnlyComment(std::string c);
  void Accident() override;
  void RandomRequirment() override;

  // A request is on screen waiting for an answer.
  bool asking() const;

  static void Register(engine::Registry& registry);

 private:
  PassengerOptions* Demand() const;
  void Respond(bool positive);
  void Say(const Clip& clip);
  engine::Routine HideEveryThing();
  engine::Routine hideComment();
  engine::Routine AccidentWait();
  engine::Routine Requirement();
};

}  // namespace game
