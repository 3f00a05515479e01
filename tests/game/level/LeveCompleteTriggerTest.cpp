// The end-of-route trigger: the bus stopped, then by the trigger's kind the last stop's boarding,
// the drop-off, the hotel break or the end of the drive; the three kinds switch the trigger off,
// the last stays on; other colliders are ignored.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/level/LeveCompleteTrigger.h"
#include "game/level/LevelStartScene.h"
#include "game/world/passengers/PassengerAI.h"

using game::LeveCompleteTrigger;
using game::PassengerAI;

namespace {

using Walkers = std::vector<engine::Ref<PassengerAI>>;

// Builds a started level with one trigger, and tests call OnTriggerEnter on it directly instead of
// driving the bus in. One test needs several fresh levels, so the building is in Reload() and not
// in SetUp().
class RouteEnd : public level_start_test::LevelStartScene {
 protected:
  void SetUp() override {
    LevelStartScene::SetUp();
    Reload();
  }

  // A fresh level with the trigger at the end of its route and the bus driving in.
  void Reload() {
    // Has to come first: Bus() and Handler() are used right after it and must belong to the new
    // level. The pointers kept by the fixture are all set again below.
    StartLevel();
    game::myController& bus = Bus();
    bus.PassengerCam = &Make("PassengerCam", &bus.gameObject(), false);
    bus.DropPassengerCamPos = &Make("DropCamPose", &bus.gameObject());
    bus.DropPassengerCamPos->transform().SetPosition({4.0f, 3.0f, 8.0f});
    bus.DropPassengerCamPos->transform().SetEulerAngles({10.0f, 200.0f, 0.0f});
    // Stands in both boarding lists beforehand, so a test can tell a list that was replaced from
    // one left untouched.
    earlier = &Walker("FromTheLastStop");
    Handler().passenger = {earlier};
    Handler().midDoorPassenger = {earlier};
    finishArch = &Make("FinishArch");
    engine::GameObject& zone = Make("RouteEnd");
    zone.AddComponent<engine::BoxCollider>().isTrigger = true;
    trigger = &zone.AddComponent<LeveCompleteTrigger>();
    trigger->LevelCompleteTrigger = finishArch;
    front = {&Walker("Front0"), &Walker("Front1")};
    middle = &Walker("Middle0");
    // The object in the middle has no PassengerAI. It checks that such entries are skipped rather
    // than put on the list as empty references.
    trigger->passengerFront = {&front[0]->gameObject(), &Make("NotAWalker"), &front[1]->gameObject()};
    trigger->passengerMiddle = {&middle->gameObject()};
    // The bus needs both linear and turning speed here; otherwise Stopped() could not show that
    // the trigger cleared each of them.
    Body().SetVelocity({0.0f, 0.0f, 12.0f});
    Body().SetAngularVelocity({0.0f, 0.3f, 0.0f});
  }

  PassengerAI& Walker(const std::string& name) {
    engine::GameObject& object = Make(name);
    object.transform().SetPosition({0.0f, 0.0f, -40.0f});
    return object.AddComponent<PassengerAI>();
  }
  engine::Rigidbody& Body() { return *Vehicle()->body(); }
  engine::Collider& BusCollider() { return *Bus().gameObject().GetComponent<engine::BoxCollider>(); }
  // Exact zeros are intended, as the speeds are set and not braked down. The body must be
  // kinematic too, so that forces no longer move it.
  bool Stopped() {
    return Body().velocity() == glm::vec3(0.0f) && Body().angularVelocity() == glm::vec3(0.0f) && Body().isKinematic;
  }
  // An unset reference counts as inactive, so checks need no null test of their own. Only the
  // object's own flag is read, not its parents'.
  bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

  // These point into the current level and are valid only until the next Reload().
  LeveCompleteTrigger* trigger = nullptr;
  engine::GameObject* finishArch = nullptr;
  PassengerAI* earlier = nullptr;
  std::vector<PassengerAI*> front;
  PassengerAI* middle = nullptr;
};

}  // namespace

TEST_F(RouteEnd, EachKindStopsTheBusAndLeadsToItsOwnEnd) {
  // The three flags are the input, the remaining fields the outcome. Door prompt, hotel break and
  // congratulation exclude one another in the cases below.
  struct Case {
    const char* name;
    bool pickUp, hotel, drop;
    bool switchesOff;  // the trigger's object goes off
    bool doorPrompt;   // door hand, "open the door", station sound, doors open by themselves
    bool activity;     // the boarding of the activity follows the doors
    bool hotelBreak;
    bool congrats;  // the drive ends on the congratulation panel
  };
  // The last two cases set several flags at once and fix the order in which the kinds are tested:
  // pick-up, then drop-off, then hotel.
  const std::vector<Case> cases = {
      {"pick-up", true, false, false, true, true, true, false, false},
      {"drop-off", false, false, true, true, true, false, false, false},
      {"hotel", false, true, false, true, false, false, true, false},
      {"no kind", false, false, false, false, false, false, false, true},
      {"pick-up before drop-off and hotel", true, true, true, true, true, true, false, false},
      {"drop-off before hotel", false, true, true, true, true, false, false, false},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp() has already built the level for the first case; later ones need a new one, because
    // the bus is stopped and the trigger may be off.
    if (!first) Reload();
    first = false;
    trigger->passengerPickUp = c.pickUp;
    trigger->Hotel = c.hotel;
    trigger->DropPassengers = c.drop;
    // Clears what was noted before, so that an empty LastEffect() below means this entry played no
    // effect.
    ForgetEffect();
    // Counted before the entry, so that only a sound added by this trigger is measured.
    const int stationSounds = Emitters("ReachedBusStop");
    ASSERT_FALSE(Stopped());

    trigger->OnTriggerEnter(BusCollider());
    game::GameHandler& h = Handler();
    EXPECT_TRUE(Stopped());
    EXPECT_FALSE(Active(h.GameplayPanel));
    EXPECT_EQ(trigger->gameObject().activeSelf(), !c.switchesOff);
    EXPECT_EQ(Active(h.DoorHand), c.doorPrompt);
    EXPECT_EQ(Active(h.InstructionPanel), c.doorPrompt);
    // Comparing the text with the flag checks both directions: the words appear for the door kinds
    // and must not appear for the others.
    EXPECT_EQ(h.InstructionText->text == "PLEASE OPEN THE DOOR FOR PASSENGERS", c.doorPrompt);
    EXPECT_EQ(h.missionPassCutSceneArea, c.doorPrompt);
    EXPECT_EQ(Emitters("ReachedBusStop") - stationSounds, c.doorPrompt ? 1 : 0);
    EXPECT_EQ(Active(Bus().PassengerCam), c.doorPrompt);
    EXPECT_EQ(h.activityArea, c.activity);
    EXPECT_EQ(h.Hotel, c.hotelBreak);
    EXPECT_EQ(Active(h.ObjectivePanel), c.hotelBreak);
    EXPECT_EQ(h.ObjectiveTxt->text == "YOU HAVE REACHED THE HOTEL EAT SOME FOOD AND TAKE SOME REST", c.hotelBreak);
    EXPECT_EQ(LastEffect(), c.hotelBreak ? "BreakTime" : "");
    // The door kinds keep the cabin buttons for the DOOR button; the others end the driving.
    EXPECT_EQ(Active(h.WheelInput), c.doorPrompt);
    EXPECT_EQ(Active(h.CongratsPanel), c.congrats);
    // The finish arch is switched off only when the drive ends here; the other kinds leave it
    // standing.
    EXPECT_EQ(finishArch->activeSelf(), !c.congrats);

    // Slightly more than the 5 s delay. The opening must still happen although the trigger's own
    // object has been switched off by then, and must not happen for the kinds without a door
    // prompt.
    RunFor(5.1);
    EXPECT_EQ(h.doorOpen, c.doorPrompt) << "the doors open by themselves 5 s later";
  }
}

TEST_F(RouteEnd, APickUpBoardsExactlyTheTriggersPassengers) {
  trigger->passengerPickUp = true;
  trigger->OnTriggerEnter(BusCollider());
  // The whole list is compared, order included: the earlier walker is gone and the object without
  // PassengerAI has left no gap.
  EXPECT_EQ(Handler().passenger, (Walkers{front[0], front[1]}));
  EXPECT_EQ(Handler().midDoorPassenger, Walkers{middle});
}

TEST_F(RouteEnd, ADropOffPutsThePassengerCameraOnItsDropPoseAndLeavesTheBoardingLists) {
  trigger->DropPassengers = true;
  trigger->OnTriggerEnter(BusCollider());
  const engine::Transform& camera = Bus().PassengerCam->transform();
  const engine::Transform& pose = Bus().DropPassengerCamPos->transform();
  // The drop pose was placed away from the origin and rotated, so a camera that was never moved
  // would fail both comparisons.
  EXPECT_LT(glm::length(camera.position() - pose.position()), 1e-4f);
  EXPECT_LT(engine::math::Angle(camera.rotation(), pose.rotation()), 0.01f);
  EXPECT_EQ(Handler().passenger, Walkers{earlier});
  EXPECT_EQ(Handler().midDoorPassenger, Walkers{earlier});
}

TEST_F(RouteEnd, ATriggerOfNoKindStaysOnAndEndsTheDriveAgainOnTheNextEntry) {
  trigger->OnTriggerEnter(BusCollider());
  ASSERT_TRUE(Active(Handler().CongratsPanel));
  // Hidden by hand, so that the panel can be active again only through the second entry.
  Handler().CongratsPanel->SetActive(false);
  trigger->OnTriggerEnter(BusCollider());
  EXPECT_TRUE(Active(Handler().CongratsPanel));
}

TEST_F(RouteEnd, CollidersWithOtherTagsAreIgnoredByEveryKind) {
  struct Kind {
    const char* name;
    bool pickUp, hotel, drop;
  };
  const std::vector<Kind> kinds = {{"pick-up", true, false, false},
                                   {"hotel", false, true, false},
                                   {"drop-off", false, false, true},
                                   {"none", false, false, false}};
  // All twelve pairs of kind and tag run in the same level. That works because an ignored collider
  // changes nothing; a reaction to one pair would also show up in the pairs after it.
  for (const Kind& k : kinds) {
    for (const char* tag : {"Untagged", "Traffic", "Kid"}) {
      SCOPED_TRACE(std::string(k.name) + " / " + tag);
      trigger->passengerPickUp = k.pickUp;
      trigger->Hotel = k.hotel;
      trigger->DropPassengers = k.drop;
      trigger->OnTriggerEnter(ColliderTagged(tag));
      game::GameHandler& h = Handler();
      EXPECT_FALSE(Stopped());
      EXPECT_TRUE(trigger->gameObject().activeSelf());
      EXPECT_TRUE(Active(h.GameplayPanel));
      EXPECT_FALSE(Active(h.CongratsPanel));
      EXPECT_FALSE(Active(h.InstructionPanel));
      EXPECT_FALSE(h.Hotel);
      EXPECT_FALSE(h.missionPassCutSceneArea);
      // The list still holds the earlier walker, which matters most for the pick-up kind, as a
      // reaction there would replace it.
      EXPECT_EQ(h.passenger, Walkers{earlier});
    }
  }
}
