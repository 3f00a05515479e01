// Speed-limit stretches, police checkpoints and the document check on a small road scene: what the
// stretch arms, when and how a checkpoint fines or waves the bus through, and how the driver flips
// through the documents to the one the officer wants.

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/world/roadrules/Document.h"
#include "game/world/roadrules/DocumentSystem.h"
#include "game/world/roadrules/OverspeedingFine.h"
#include "game/world/roadrules/RoadRulesTestScene.h"
#include "game/world/roadrules/StartCheckingSppedLimit.h"
#include "game/world/roadrules/activePolice.h"

using game::RoadRulesScreen;
using roadrules_test::RoadWorld;

namespace {

// Both texts are compared letter by letter with what the checkpoint says, so the spelling here has
// to stay the same as in the component.
constexpr const char* kFined = "YOU GOT 200 FINE FOR OVERSPEEFING";
constexpr const char* kChecked = "BUS CHECKING IS DONE ALL OK PLEASE GO!";

struct Checkpoint : RoadWorld {
  Checkpoint() {
    barrier = &Make("Barrier");
    hidden = &Make("Cones");
    check = &Make("Check").AddComponent<game::OverspeedingFine>();
    check->ClosingBarrier = barrier;
    check->deactive = {hidden};
    // The balance lives in a global instance, so it is set for each scene and the expected sums
    // can be read from it: one fine of 200 leaves 800.
    game::SaveData::Instance->UserCoins = 1000;
  }
  // Returns a reference, so a test can also set the balance through it.
  int& Coins() { return game::SaveData::Instance->UserCoins; }
  // The bus rolls in at `kmh` and stays `steps` physics steps, slowing to `restKmh` after the first.
  void RollIn(float kmh, float restKmh, int steps) {
    // The body must be moving before the entry, or stopping it dead would prove nothing.
    Moving(kmh);
    check->OnTriggerEnter(*busCollider);
    for (int i = 0; i < steps; ++i) {
      // The speed reading is written before each step, whatever the entry did to the body.
      // RollIn(60, 2.9, 3) gives readings of 60, 2.9 and 2.9. With a single step `restKmh` is not
      // used.
      vehicle->speed = i == 0 ? kmh : restKmh;
      check->OnTriggerStay(*busCollider);
    }
  }

  engine::GameObject* barrier = nullptr;
  engine::GameObject* hidden = nullptr;
  game::OverspeedingFine* check = nullptr;
};

}  // namespace

// The checkpoint object starts hidden, and the car goes in first, so what is found armed
// afterwards was armed by the bus.
TEST(SpeedLimitStretch, EnteringArmsTheWatchShowsTheLimitAndBringsTheCheckpointIntoView) {
  RoadWorld s;
  engine::GameObject& post = s.Make("Checkpoint", false);
  auto& stretch = s.Make("Stretch").AddComponent<game::StartCheckingSppedLimit>();
  stretch.speedLimit = 60;
  stretch.currentPoliceStop = &post;
  stretch.OnTriggerEnter(s.Car());
  EXPECT_FALSE(s.level->tracking) << "a car entering arms nothing";
  stretch.OnTriggerEnter(*s.busCollider);
  EXPECT_TRUE(s.level->tracking);
  EXPECT_EQ(s.level->speedLimit, 60);
  EXPECT_EQ(s.level->policeStop, &post);
  EXPECT_TRUE(post.activeSelf());
  EXPECT_TRUE(s.level->Shown(RoadRulesScreen::speedLimitUi));
}

// A fine needs a speed below 3 km/h: 2.9 is at rest, 3.0 is not. A bus that kept to the limits
// needs no rest and is waved through while the reading is still 20.
TEST(PoliceCheckpoint, StopsTheBusDeadAndFinesOnlyOnceItHasComeToRest) {
  const struct {
    const char* name;
    bool exceeded;
    float restKmh;  // speed in the steps after the first
    int coinsAfter;
    const char* said;
  } cases[] = {
      {"a bus that sped, at rest", true, 2.9f, 800, kFined},
      {"a bus that sped, still rolling at 3 km/h", true, 3.0f, 1000, nullptr},
      {"a bus that kept to the limits", false, 20.0f, 1000, kChecked},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Checkpoint s;
    s.level->exceeded = c.exceeded;
    // Three steps, so the bus that sped is at rest for two of them. Only one may charge it: 1000 -
    // 200 = 800, where a second charge would leave 600.
    s.RollIn(60.0f, c.restKmh, 3);
    // The body started at 60 / 3.6, about 16.7 m/s, with a slight spin. Its velocity is separate
    // from the vehicle's speed reading, which is why it can be zero while the reading is not.
    EXPECT_FLOAT_EQ(glm::length(s.body->velocity()), 0.0f) << "stopped dead on entry";
    EXPECT_FLOAT_EQ(glm::length(s.body->angularVelocity()), 0.0f);
    EXPECT_EQ(s.Coins(), c.coinsAfter);
    if (c.said != nullptr) {
      ASSERT_EQ(s.level->instructions.size(), 1u) << "said once, however long the bus stays";
      EXPECT_EQ(s.level->instructions[0], c.said);
      EXPECT_FALSE(s.barrier->activeSelf());
      EXPECT_TRUE(s.check->done());
    } else {
      EXPECT_TRUE(s.level->instructions.empty());
      EXPECT_TRUE(s.barrier->activeSelf());
    }
  }
}

// The fine is taken in full, with no floor at zero: 100 - 200 = -100. The first step reads 40
// km/h, so the fine falls in the second, at 0.
TEST(PoliceCheckpoint, AFineMayTakeTheBalanceBelowZeroAndPlaysTheTill) {
  Checkpoint s;
  s.Coins() = 100;
  s.level->exceeded = true;
  // Cleared first, so the sound found at the end comes from the fine.
  s.ClearLastEffect();
  s.RollIn(40.0f, 0.0f, 2);
  EXPECT_EQ(s.Coins(), -100);
  EXPECT_EQ(s.LastEffect(), "CurrencyItemPurchase");
}

// Paying does not wipe out the speeding. The level still reports it at the second checkpoint, and
// each takes its own 200: 1000 - 400 = 600.
TEST(PoliceCheckpoint, EveryCheckpointOfALevelFinesAgainOnceTheBusHasSped) {
  RoadWorld s;
  s.level->exceeded = true;
  game::SaveData::Instance->UserCoins = 1000;
  for (int post = 0; post < 2; ++post) {
    auto& check = s.Make("Check").AddComponent<game::OverspeedingFine>();
    s.vehicle->speed = 0.0f;
    // No entry was called before this, so the fine depends on the bus staying in the zone and not
    // on the stop at its edge.
    check.OnTriggerStay(*s.busCollider);
  }
  EXPECT_EQ(game::SaveData::Instance->UserCoins, 600);
}

// The bus has not sped, so the single step at 30 km/h is enough to wave it through. Completing the
// activity and hiding the cones both wait for the delay of a second, with 0.05 s allowed for frame
// steps.
TEST(PoliceCheckpoint, AnActivityCheckpointCompletesTheActivityASecondLater) {
  Checkpoint s;
  s.check->activity = true;
  s.RollIn(30.0f, 0.0f, 1);
  EXPECT_EQ(s.level->activitiesReported, 0);
  EXPECT_TRUE(s.hidden->activeSelf());
  s.RunFor(1.05);
  EXPECT_EQ(s.level->activitiesReported, 1);
  EXPECT_FALSE(s.hidden->activeSelf());
}

// A car must not bring the officers out, so it enters first, while they are still hidden.
TEST(ActivePolice, ShowsItsObjectWhenTheBusArrives) {
  RoadWorld s;
  engine::GameObject& officers = s.Make("Officers", false);
  auto& zone = s.Make("Arrival").AddComponent<game::activePolice>();
  zone.o = &officers;
  zone.OnTriggerEnter(s.Car());
  EXPECT_FALSE(officers.activeSelf());
  zone.OnTriggerEnter(*s.busCollider);
  EXPECT_TRUE(officers.activeSelf());
}

namespace {

// The panel with four documents, numbered 0 to 3 in the order of the names, and the objects it
// changes. The bus starts held, so its release can be seen.
struct DocumentCheck : RoadWorld {
  DocumentCheck() {
    panel = &Make("DocumentPanel");
    system = &panel->AddComponent<game::DocumentSystem>();
    for (const char* name : {"LICENCE", "PERMIT", "INSURANCE", "ID CARD"}) {
      auto& document = Make(name).AddComponent<game::Document>();
      document.documentName = name;
      // A sprite of its own for each document, so comparing pointers tells which card is on show.
      document.obj = std::make_shared<engine::Sprite>();
      system->documents.emplace_back(&document);
    }
    system->documentImage = &Make("Card").AddComponent<engine::Image>();
    system->DocumentName = &Make("Name").AddComponent<engine::Text>();
    photo = &Make("Photo");
    system->avatar = photo;
    police = &Make("Police");
    system->OffableObjects = {police};
    body->isKinematic = true;  // held while the panel is open
  }
  std::string Name() const { return system->DocumentName->text; }

  engine::GameObject* panel = nullptr;
  game::DocumentSystem* system = nullptr;
  engine::GameObject* photo = nullptr;
  engine::GameObject* police = nullptr;
};

}  // namespace

// With four documents, going back from 0 gives 3 and going on from 3 gives 0. The photo is hidden
// for index 2 and visible for the other three.
TEST(DocumentCheck, FlippingWrapsAtBothEndsAndTheThirdDocumentHasNoPhoto) {
  const struct {
    const char* name;
    int from;
    bool next;
    int shown;
    bool photo;
  } cases[] = {
      {"back from the first", 0, false, 3, true},
      {"on from the last", 3, true, 0, true},
      {"on to the third", 1, true, 2, false},
      {"back to the second", 2, false, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentCheck s;
    // Sets the starting point directly, without showing that document, so the name and card
    // checked below come from the flip itself.
    s.system->currentSelected = c.from;
    if (c.next)
      s.system->Next();
    else
      s.system->Pre();
    EXPECT_EQ(s.system->currentSelected, c.shown);
    EXPECT_EQ(s.Name(), s.system->documents[static_cast<size_t>(c.shown)]->documentName);
    EXPECT_EQ(s.system->documentImage->sprite, s.system->documents[static_cast<size_t>(c.shown)]->obj);
    EXPECT_EQ(s.photo->activeSelf(), c.photo);
  }
}

TEST(DocumentCheck, OnlyTheDocumentTheOfficerWantsLetsTheBusGo) {
  DocumentCheck s;
  s.system->targetDoucment = 2;
  s.system->SelectDocument(1);
  // Document 1 is put on the card and also made the index that Next counts from. One flip then
  // reaches 2, the document the officer wants.
  s.system->currentSelected = 1;
  s.system->Show();
  EXPECT_TRUE(s.body->isKinematic) << "a wrong document changes nothing";
  EXPECT_TRUE(s.level->objective.empty());
  EXPECT_TRUE(s.police->activeSelf());
  s.system->Next();
  s.system->Show();
  EXPECT_FALSE(s.body->isKinematic);
  EXPECT_EQ(s.level->objective, "POLICE OFFICER HAS BEEN SATISFIED NOW YOU CAN MOVE AHEAD");
  EXPECT_TRUE(s.level->Shown(RoadRulesScreen::ObjectivePanel));
  EXPECT_TRUE(s.level->Shown(RoadRulesScreen::GameplayPanel));
  EXPECT_TRUE(s.level->Shown(RoadRulesScreen::WheelInput));
  EXPECT_FALSE(s.level->Shown(RoadRulesScreen::DocumentPanel));
  EXPECT_EQ(s.level->cameraShown, 1);
  EXPECT_FALSE(s.police->activeSelf());
}

// Index 9 lies beyond the four documents, so the card keeps PERMIT, number 1. With no documents
// left there is nothing to wrap around, and flipping must neither read the list nor move the index
// off 0.
TEST(DocumentCheck, AnEmptySetOrAnIndexOutsideItShowsNothingNew) {
  DocumentCheck s;
  s.system->SelectDocument(1);
  s.system->SelectDocument(9);
  EXPECT_EQ(s.Name(), "PERMIT");
  s.system->documents.clear();
  s.system->Next();
  s.system->Pre();
  EXPECT_EQ(s.system->currentSelected, 0);
}
