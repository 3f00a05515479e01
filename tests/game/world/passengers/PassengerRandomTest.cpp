// The passengers' speech panel: a request with its two answers, the reaction with its face and
// voice, where a positive answer points the option wheel, comments and their 5 s, the complaint
// after a hard hit with its 3 s gate and its draw, and the requirement wait that raises nothing.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bus/BusTestScene.h"
#include "game/bus/WheelInputSystem.h"
#include "game/bus/WheelItems.h"
#include "game/core/SoundManager.h"
#include "game/world/passengers/PassengerOptions.h"
#include "game/world/passengers/PassengerRandom.h"

using bus_test::BusWorld;
using game::wheeloption;

namespace {

// Builds a level with the speech component, its panel, a sound manager and an option wheel, then
// calls the component's methods directly and lets time run to see what is shown, hidden or played.
// Requests, answers and comments speak through the level's own audio source, while complaints go
// through the sound manager's effects source, so the tests read the two separately. GiveOptions
// has to come before an answer, which applies to the request in currentDemand. Each case that
// needs fresh timers gets its own world.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->length = 2.0f;
  return clip;
}

// A level whose controller's object carries the speech panel's component, wired to its panel: the
// demand line, the two answer buttons (each the parent of its label), the reaction panel with
// the comment and the face, the background and the shout. Two requests: air conditioning and map.
// A real option wheel of twelve entries (entry k faces the driver at 360 - 30 k) and a sound
// manager with the eight complaint clips.
struct TalkWorld : BusWorld {
  TalkWorld() {
    engine::World& world = te->world();
    engine::GameObject& level = handler->gameObject();
    voice = &level.AddComponent<engine::AudioSource>();
    voice->playOnAwake = false;
    talk = &level.AddComponent<game::PassengerRandom>();
    talk->voice = voice;
    engine::GameObject& panel = world.CreateObject("PassengerTalk");
    talk->bg = &world.CreateObject("Background", &panel.transform());
    talk->PassengerDemand = &Hide(world.CreateObject("Demand", &panel.transform())).AddComponent<engine::Text>();
    // A marker text: if GiveOptions wrote to the demand line, the first test would no longer find
    // it.
    talk->PassengerDemand->text = "as the scene left it";
    for (const char* name : {"PositiveBtn", "NegativeBtn"}) {
      // The button is hidden, not its label. The component is given only the label, so showing an
      // answer means activating the label's parent.
      engine::GameObject& button = Hide(world.CreateObject(name, &panel.transform()));
      auto& label = world.CreateObject("Label", &button.transform()).AddComponent<engine::Text>();
      (std::string(name) == "PositiveBtn" ? talk->PositiveResponse : talk->NegativeResponse) = &label;
    }
    engine::GameObject& reaction = Hide(world.CreateObject("Reaction", &panel.transform()));
    talk->PassengerCommentObject = &reaction;
    talk->PassengerComment = &world.CreateObject("Comment", &reaction.transform()).AddComponent<engine::Text>();
    talk->passengerMood = &world.CreateObject("Face", &reaction.transform()).AddComponent<engine::Image>();
    talk->Happy = std::make_shared<engine::Sprite>();
    talk->Sad = std::make_shared<engine::Sprite>();
    talk->complaintPanel = &Hide(world.CreateObject("Shout", &panel.transform()));
    talk->complaintText = &world.CreateObject("Text", &talk->complaintPanel->transform()).AddComponent<engine::Text>();
    talk->bg->SetActive(false);
    // The order of these calls fixes the indices the tests pass to GiveOptions: 0 for air
    // conditioning, 1 for the map.
    Request("Ac", wheeloption::Ac);
    Request("Map", wheeloption::Map);

    engine::GameObject& manager = world.CreateObject("SoundManager");
    sounds = &manager.AddComponent<game::SoundManager>();
    sounds->SfxAudioSource = &world.CreateObject("Effects", &manager.transform()).AddComponent<engine::AudioSource>();
    sounds->Slang1 = Clip("Slang1"), sounds->Slang2 = Clip("Slang2"), sounds->Slang3 = Clip("Slang3");
    sounds->Slang4 = Clip("Slang4"), sounds->Slang5 = Clip("Slang5"), sounds->Slang6 = Clip("Slang6");
    sounds->Slang7 = Clip("Slang7"), sounds->Slang8 = Clip("Slang8");
    game::SoundManager::Instance = sounds;

    engine::GameObject& wheelRoot = world.CreateObject("OptionWheel");
    menu = &wheelRoot.AddComponent<game::WheelInputSystem>();
    menu->Wheel = &world.CreateObject("Wheel", &wheelRoot.transform());
    for (int k = 0; k < 12; ++k) {
      auto& item = world.CreateObject("Entry", &menu->Wheel->transform()).AddComponent<game::WheelItems>();
      // The remainder keeps entry 0 at 0 instead of 360. Entry 3 gets 360 - 90 = 270 and entry 11
      // gets 30.
      item.rotateValue = static_cast<float>((360 - 30 * k) % 360);
      menu->wheelOptions.push_back(&item);
    }
    Frames(1);
  }
  // Instance is static and would outlive this world, so it is cleared before the sound manager it
  // points to is destroyed with the base.
  ~TalkWorld() { game::SoundManager::Instance = nullptr; }

  engine::GameObject& Hide(engine::GameObject& object) {
    object.SetActive(false);
    return object;
  }
  // Every text and clip name is built from the request's name, so a mismatch shows both which
  // request and which field was used.
  void Request(const std::string& name, wheeloption option) {
    auto& request = te->world().CreateObject(name).AddComponent<game::PassengerOptions>();
    request.option = option;
    request.Conversation = name + " please?";
    request.PositiveAnswer = "YES " + name;
    request.NegativeAnswer = "NO " + name;
    request.PositiveFeedback = "thanks for " + name;
    request.NegativeFeedback = "pity about " + name;
    request.ConversationVoice = Clip(name + "Ask");
    request.PositiveVoice = Clip(name + "Thanks");
    request.NegativeVoice = Clip(name + "Sad");
    talk->op.push_back(&request);
  }
  bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }
  bool Shown(const engine::Ref<engine::Text>& text) const { return text->gameObject().activeSelf(); }
  // Reads the parent's own flag, because the label stays active while its button is hidden.
  bool ButtonShown(const engine::Ref<engine::Text>& label) const {
    return label->transform().parent()->gameObject().activeSelf();
  }
  // The wheel turns about its local z axis; the result is in degrees, and a quarter turn back
  // reads as 270.
  float WheelAngle() const { return engine::math::EulerAngles(menu->Wheel->transform().localRotation()).z; }
  // The clip the effects source was last told to play, and forgets it, so each call is seen.
  std::shared_ptr<engine::AudioClip> TakeEffect() {
    auto clip = sounds->SfxAudioSource->clip;
    sounds->SfxAudioSource->clip = nullptr;
    return clip;
  }

  engine::AudioSource* voice = nullptr;
  game::PassengerRandom* talk = nullptr;
  game::SoundManager* sounds = nullptr;
  game::WheelInputSystem* menu = nullptr;
};

}  // namespace

TEST(PassengerRandom, ARequestShowsItsTwoAnswersAndLeavesTheLineAsItWas) {
  TalkWorld s;
  s.talk->GiveOptions(1);
  EXPECT_TRUE(s.Shown(s.talk->PassengerDemand));
  EXPECT_EQ(s.talk->PassengerDemand->text, "as the scene left it");
  EXPECT_TRUE(s.ButtonShown(s.talk->PositiveResponse));
  EXPECT_TRUE(s.ButtonShown(s.talk->NegativeResponse));
  EXPECT_EQ(s.talk->PositiveResponse->text, "YES Map");
  EXPECT_EQ(s.talk->NegativeResponse->text, "NO Map");
  EXPECT_EQ(s.talk->currentDemand, 1);
  EXPECT_TRUE(s.Shown(s.talk->bg));
  EXPECT_TRUE(s.talk->asking());
  EXPECT_EQ(s.voice->clip->name, "MapAsk");
}

TEST(PassengerRandom, ARequestTheLevelDoesNotHaveShowsNothing) {
  // With two requests the valid indices are 0 and 1, so these are one past the end, one below the
  // start and one far outside.
  for (int r : {2, -1, 40}) {
    TalkWorld s;
    s.talk->GiveOptions(r);
    EXPECT_FALSE(s.Shown(s.talk->PassengerDemand)) << r;
    EXPECT_FALSE(s.ButtonShown(s.talk->PositiveResponse)) << r;
    EXPECT_FALSE(s.Shown(s.talk->bg)) << r;
    EXPECT_EQ(s.talk->currentDemand, 0) << r;
    s.talk->PosResponse();  // answers the request on screen before: index 0, still safe
  }
}

TEST(PassengerRandom, AnAnswerShowsTheReactionFaceAndVoiceAndOnlyAPositiveOnePointsTheWheel) {
  struct Case {
    const char* name;
    int request;
    bool positive;
    const char* feedback;
    const char* voice;
    bool happy;
    float wheel;  // where the wheel stands afterwards
  };
  // Only the first row can show the wheel turning: 270 is the rotateValue of entry 3. A yes to the
  // map ends at 0, where an untouched wheel also stands.
  const Case cases[] = {
      {"yes to the air conditioning", 0, true, "thanks for Ac", "AcThanks", true, 270.0f},
      {"no to the air conditioning", 0, false, "pity about Ac", "AcSad", false, 0.0f},
      {"yes to the map", 1, true, "thanks for Map", "MapThanks", true, 0.0f},
      {"no to the map", 1, false, "pity about Map", "MapSad", false, 0.0f},
  };
  for (const Case& c : cases) {
    TalkWorld s;
    s.talk->GiveOptions(c.request);
    c.positive ? s.talk->PosResponse() : s.talk->NegResponse();
    EXPECT_FALSE(s.Shown(s.talk->PassengerDemand)) << c.name;
    EXPECT_FALSE(s.ButtonShown(s.talk->PositiveResponse)) << c.name;
    EXPECT_FALSE(s.ButtonShown(s.talk->NegativeResponse)) << c.name;
    EXPECT_FALSE(s.Shown(s.talk->bg)) << c.name;
    EXPECT_TRUE(s.Shown(s.talk->PassengerCommentObject)) << c.name;
    EXPECT_TRUE(s.Shown(s.talk->PassengerComment)) << c.name;
    EXPECT_EQ(s.talk->PassengerComment->text, c.feedback) << c.name;
    // The two sprites are empty but separate objects, and the shared pointers compare by address,
    // so this tells the faces apart.
    EXPECT_EQ(s.talk->passengerMood->sprite, c.happy ? s.talk->Happy : s.talk->Sad) << c.name;
    EXPECT_EQ(s.voice->clip->name, c.voice) << c.name;
    // This stops just short of the 5 s limit, and the wheel is read at the end of it, after it has
    // had time to turn. The next 0.2 s passes the limit.
    s.RunFor(4.9);
    EXPECT_TRUE(s.Shown(s.talk->PassengerCommentObject)) << c.name << ": up for 5 s";
    EXPECT_NEAR(s.WheelAngle(), c.wheel, 0.01f) << c.name;
    s.RunFor(0.2);
    EXPECT_FALSE(s.Shown(s.talk->PassengerCommentObject)) << c.name << ": gone after 5 s";
  }
}

TEST(PassengerRandom, ACommentReplacesARequestsLineAndLaterHidesItsLineAndBackground) {
  TalkWorld s;
  s.talk->commentLines = {"nice view"};
  // The comment's voice is found from its text, so this list must line up with commentLines.
  s.talk->commentVoices = {Clip("NiceView")};
  s.talk->GiveOptions(0);
  // The gap separates the two starting times. The line is still up 1.0 + 4.9 = 5.9 s after the
  // request, so the 5 s must count from the comment.
  s.RunFor(1.0);
  s.talk->OnlyComment("nice view");
  EXPECT_EQ(s.talk->PassengerDemand->text, "nice view");
  EXPECT_EQ(s.voice->clip->name, "NiceView");
  s.RunFor(4.9);
  EXPECT_TRUE(s.Shown(s.talk->PassengerDemand));
  EXPECT_TRUE(s.Shown(s.talk->bg));
  s.RunFor(0.2);
  EXPECT_FALSE(s.Shown(s.talk->PassengerDemand));
  EXPECT_FALSE(s.Shown(s.talk->bg));
  EXPECT_TRUE(s.ButtonShown(s.talk->PositiveResponse)) << "the answers of the request stay";
}

TEST(PassengerRandom, HardHitsComplainAtMostOnceInThreeSeconds) {
  struct Hit {
    double at;  // seconds after the first
    bool complains;
  };
  // The complaint at 0 closes the gate until 3.0, so the hits at 1.0 and 2.9 are silent. They do
  // not extend it, since 3.1 complains again and closes it until 6.1, which silences 4.0 and lets
  // 6.2 through.
  const Hit hits[] = {{0.0, true}, {1.0, false}, {2.9, false}, {3.1, true}, {4.0, false}, {6.2, true}};
  TalkWorld s;
  double now = 0.0;
  for (const Hit& hit : hits) {
    // RunFor takes a duration, so the time already run is subtracted: from 2.9 to 3.1 it runs 0.2
    // s.
    s.RunFor(hit.at - now);
    now = hit.at;
    s.talk->Accident();
    // Taking the clip also clears it, so a silent hit gives null and not the clip of an earlier
    // complaint.
    const auto played = s.TakeEffect();
    EXPECT_EQ(played != nullptr, hit.complains) << "hit at " << hit.at << " s";
    if (played == nullptr) continue;
    EXPECT_TRUE(s.Shown(s.talk->complaintPanel)) << hit.at;
    // A zero-based index into complaintLines: Slang1 gives 0, and adding 1 gives back the number
    // in the clip's name.
    const int line = static_cast<int>(s.talk->lastComplaint) - static_cast<int>(game::SoundType::Slang1);
    EXPECT_EQ(s.talk->complaintText->text, s.talk->complaintLines[static_cast<size_t>(line)]) << hit.at;
    EXPECT_EQ(played->name, "Slang" + std::to_string(line + 1)) << hit.at;
  }
  // The last complaint came at 6.2 s, so this ends at 9.3 s, just past its three seconds.
  s.RunFor(3.1);
  EXPECT_FALSE(s.Shown(s.talk->complaintPanel)) << "the shout's line goes with the gate";
}

TEST(PassengerRandom, TheDefaultComplaintsDrawSlang4TwiceAsOftenAsEachOther) {
  TalkWorld s;
  std::map<game::SoundType, int> drawn;
  constexpr int kDraws = 9000;
  for (int i = 0; i < kDraws; ++i) {
    // Opening the gate by hand lets every call draw a complaint without any game time passing.
    s.talk->acciedentWait = false;
    s.talk->Accident();
    ++drawn[s.talk->lastComplaint];
  }
  // All eight must turn up; a sound that was never drawn would have no entry in the map and would
  // escape the loop below.
  ASSERT_EQ(drawn.size(), 8u);
  for (const auto& [sound, count] : drawn) {
    // The draw has nine equal shares, two of them for Slang4: about 2000 of the 9000 draws for it
    // and 1000 for each of the others.
    const double expected = sound == game::SoundType::Slang4 ? kDraws * 2.0 / 9.0 : kDraws / 9.0;
    // The standard deviation is about 39 draws for Slang4 and 30 for the others, so a margin of
    // 150 leaves room for chance yet still separates 1000 from 2000.
    EXPECT_NEAR(count, expected, 150.0) << "Slang" << static_cast<int>(sound) - 42;
  }
}

TEST(PassengerRandom, TheRequirementWaitShowsNothingWhateverTheBusCarries) {
  for (bool equipped : {false, true}) {
    TalkWorld s;
    // The two runs take the extremes, a bus with none of the five features and one with all of
    // them.
    s.controller->haveAc = s.controller->haveRadio = s.controller->haveScreens = equipped;
    s.controller->haveWifi = s.controller->haveMeal = equipped;
    s.talk->RandomRequirment();
    s.RunFor(50.0);
    EXPECT_FALSE(s.Shown(s.talk->PassengerDemand)) << equipped;
    EXPECT_FALSE(s.Shown(s.talk->bg)) << equipped;
    EXPECT_FALSE(s.ButtonShown(s.talk->PositiveResponse)) << equipped;
    EXPECT_FALSE(s.Shown(s.talk->PassengerCommentObject)) << equipped;
    // The source starts without a clip, so null here means that no voice was assigned at any time
    // during the wait.
    EXPECT_EQ(s.voice->clip, nullptr) << equipped;
  }
}
