/*
 * Drives the passengers' talk with the driver through three separate paths. GiveOptions puts a
 * request and its two answers on screen and keeps its index in currentDemand; PosResponse and
 * NegResponse both go to Respond, which reads that index back through Demand and swaps the answers
 * for a reaction. OnlyComment shows a plain line on the same label and background as a request.
 * Accident draws a complaint and holds further ones back while acciedentWait is set. What is shown
 * comes down again through coroutines that wait and then hide it.
 */
#include "game/world/passengers/PassengerRandom.h"

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "game/core/SoundManager.h"
#include "game/world/passengers/StopWheelMenu.h"

namespace game {

namespace {

// An empty reference is skipped here and in the helpers below, so a level may leave out any of the
// panel's parts.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowTextObject(const PassengerRandom::TextRef& text, bool shown) {
  if (text) text->gameObject().SetActive(shown);
}

// An answer button is the parent of its label.
void ShowButtonOf(const PassengerRandom::TextRef& label, bool shown) {
  if (!label) return;
  // Switching the parent takes the label along with it; a label without a parent is left as it is.
  if (engine::Transform* button = label->transform().parent()) button->gameObject().SetActive(shown);
}

void Write(const PassengerRandom::TextRef& text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

// Gives null for an index outside the list as well as for an entry whose reference is empty, so
// callers need only the one check.
PassengerOptions* PassengerRandom::Demand() const {
  if (currentDemand < 0 || static_cast<size_t>(currentDemand) >= op.size()) return nullptr;
  return op[static_cast<size_t>(currentDemand)].Get();
}

// Reads the positive button's state rather than currentDemand, because that index keeps its value
// after the answer and cannot tell an open request from a settled one.
bool PassengerRandom::asking() const {
  return PositiveResponse && PositiveResponse->transform().parent() != nullptr &&
         PositiveResponse->transform().parent()->gameObject().activeInHierarchy();
}

// All spoken lines share one source, so a new line takes the place of the clip before it. Without
// a clip the source is not touched.
void PassengerRandom::Say(const Clip& clip) {
  if (!clip || !voice) return;
  voice->clip = clip;
  voice->Play();
}

// r counts from 0: with three requests, 0 to 2 are accepted, and -1 or 3 leaves the screen and
// currentDemand as they were.
void PassengerRandom::GiveOptions(int r) {
  // A request the level does not have shows nothing, rather than an empty pair of answers.
  if (r < 0 || static_cast<size_t>(r) >= op.size() || !op[static_cast<size_t>(r)]) return;
  const PassengerOptions& request = *op[static_cast<size_t>(r)];
  ShowTextObject(PassengerDemand, true);
  ShowButtonOf(NegativeResponse, true);
  ShowButtonOf(PositiveResponse, true);
  Write(NegativeResponse, request.NegativeAnswer);
  Write(PositiveResponse, request.PositiveAnswer);
  // Respond finds the request by this index, so it has to be set before an answer arrives.
  currentDemand = r;
  Show(bg, true);
  Say(request.ConversationVoice);
}

void PassengerRandom::PosResponse() { Respond(true); }

void PassengerRandom::NegResponse() { Respond(false); }

// Both answers take the same steps and differ only in the feedback, the face, the clip and the
// menu, which turns on a positive answer alone. The request is looked up before anything is
// hidden, so a missing one changes nothing on screen.
void PassengerRandom::Respond(bool positive) {
  const PassengerOptions* request = Demand();
  if (request == nullptr) return;
  ShowTextObject(PassengerDemand, false);
  ShowButtonOf(NegativeResponse, false);
  ShowButtonOf(PositiveResponse, false);
  ShowTextObject(PassengerComment, true);
  Write(PassengerComment, positive ? request->PositiveFeedback : request->NegativeFeedback);
  if (positive)
    if (auto* menu = world().FindObjectOfType<StopWheelMenu>(true)) menu->CurrentOption(request->option);
  if (passengerMood) passengerMood->sprite = positive ? Happy : Sad;
  Show(PassengerCommentObject, true);
  // The reaction panel stays for kReactionSeconds, while the background of the request goes at
  // once.
  StartCoroutine(HideEveryThing());
  Show(bg, false);
  Say(positive ? request->PositiveVoice : request->NegativeVoice);
}

engine::Routine PassengerRandom::HideEveryThing() {
  co_await engine::WaitForSeconds(kReactionSeconds);
  Show(PassengerCommentObject, false);
}

// The text itself is the key to its clip: it must equal an entry of commentLines exactly, and the
// first match wins. A comment without a match is shown but not spoken. The loop ends with the
// shorter of the two lists, so a text without a clip beside it is never looked up past the end.
void PassengerRandom::OnlyComment(std::string c) {
  ShowTextObject(PassengerDemand, true);
  Write(PassengerDemand, c);
  Show(bg, true);
  StartCoroutine(hideComment());
  for (size_t i = 0; i < commentLines.size() && i < commentVoices.size(); ++i)
    if (commentLines[i] == c) {
      Say(commentVoices[i]);
      break;
    }
}

engine::Routine PassengerRandom::hideComment() {
  co_await engine::WaitForSeconds(kCommentSeconds);
  ShowTextObject(PassengerDemand, false);
  Show(bg, false);
}

void PassengerRandom::Accident() {
  // The gate closes only after the empty-list check, so a level without complaints never starts
  // the wait.
  if (acciedentWait || slangList.empty()) return;
  acciedentWait = true;
  StartCoroutine(AccidentWait());
  // The draw picks a place in the list, not a sound, so a repeated entry raises its odds: Slang4
  // holds two of the nine default places.
  const int index = engine().random().Range(0, static_cast<int>(slangList.size()));
  lastComplaint = slangList[static_cast<size_t>(index)];
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(lastComplaint);
  // The distance from Slang1 is the subtitle's index: Slang1 gives 0, the first line. This relies
  // on the complaint sounds being declared in a row in the order of complaintLines. A sound
  // outside that range still plays, but without a subtitle.
  const int line = static_cast<int>(lastComplaint) - static_cast<int>(SoundType::Slang1);
  if (line >= 0 && static_cast<size_t>(line) < complaintLines.size()) {
    if (complaintText) complaintText->text = complaintLines[static_cast<size_t>(line)];
    Show(complaintPanel, true);
  }
}

// One timer both reopens the gate and takes the subtitle down, so a new complaint cannot start
// while the old text is still due to be hidden.
engine::Routine PassengerRandom::AccidentWait() {
  co_await engine::WaitForSeconds(kComplaintGapSeconds);
  acciedentWait = false;
  Show(complaintPanel, false);
}

void PassengerRandom::RandomRequirment() { StartCoroutine(Requirement()); }

engine::Routine PassengerRandom::Requirement() { co_await engine::WaitForSeconds(kRequirementSeconds); }

void PassengerRandom::Register(engine::Registry& registry) {
  registry.Add<PassengerRandom>("PassengerRandom")
      .Field("op", &PassengerRandom::op)
      .Field("PassengerDemand", &PassengerRandom::PassengerDemand)
      .Field("PositiveResponse", &PassengerRandom::PositiveResponse)
      .Field("NegativeResponse", &PassengerRandom::NegativeResponse)
      .Field("PassengerComment", &PassengerRandom::PassengerComment)
      .Field("passengerMood", &PassengerRandom::passengerMood)
      .Field("Happy", &PassengerRandom::Happy)
      .Field("Sad", &PassengerRandom::Sad)
      .Field("currentDemand", &PassengerRandom::currentDemand)
      .Field("PassengerCommentObject", &PassengerRandom::PassengerCommentObject)
      .Field("bg", &PassengerRandom::bg)
      .Field("slangList", &PassengerRandom::slangList)
      .Field("acciedentWait", &PassengerRandom::acciedentWait)
      .Field("voice", &PassengerRandom::voice)
      .Field("commentLines", &PassengerRandom::commentLines)
      .Field("commentVoices", &PassengerRandom::commentVoices)
      .Field("complaintPanel", &PassengerRandom::complaintPanel)
      .Field("complaintText", &PassengerRandom::complaintText)
      .Field("complaintLines", &PassengerRandom::complaintLines)
      .Field("lastComplaint", &PassengerRandom::lastComplaint)
      .Op("GiveOptions", &PassengerRandom::GiveOptions)
      .Op("PosResponse", &PassengerRandom::PosResponse)
      .Op("NegResponse", &PassengerRandom::NegResponse)
      .Op("OnlyComment", &PassengerRandom::OnlyComment)
      .Op("Accident", &PassengerRandom::Accident)
      .Op("RandomRequirment", &PassengerRandom::RandomRequirment);
}

}  // namespace game
