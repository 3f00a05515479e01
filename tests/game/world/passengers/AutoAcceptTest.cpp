// The passenger list that accepts itself when the player does nothing.

#include <vector>

#include "game/world/passengers/AutoAccept.h"
#include "game/world/passengers/PassengerTestScene.h"

using game::AutoAccept;
using passenger_test::PassengerScene;

namespace {

// Checks that a passenger list left open accepts itself after a fixed delay, and that hiding it
// first cancels this. The fixture holds a hidden panel with a disabled animator and the AutoAccept
// component; showing the panel starts the wait. An acceptance is seen as a close time recorded by
// the cabin and as the animator being enabled. A second fixture uses the level controller's own
// cabin actions instead, to follow the closing to its end.
class PassengerListAutoAccept : public PassengerScene {
 protected:
  PassengerListAutoAccept() {
    list = &world().CreateObject("PassengerListPanel");
    list->SetActive(false);
    animator = &list->AddComponent<engine::Animator>();
    animator->SetEnabled(false);
    list->AddComponent<AutoAccept>();
  }
  // Steps of kFrame are what the one-frame tolerance on the close times relies on.
  void Run(double seconds) { te->RunSeconds(seconds, static_cast<float>(kFrame)); }

  engine::GameObject* list = nullptr;
  engine::Animator* animator = nullptr;
};

}  // namespace

TEST_F(PassengerListAutoAccept, TheListIsAccepted5SecondsAfterEachShowing) {
  list->SetActive(true);
  const double shown = Now();
  // At 4.9 s nothing may have happened yet; 0.2 s more passes the five-second mark.
  Run(4.9);
  EXPECT_TRUE(cabin->closeTimes.empty());
  EXPECT_FALSE(animator->enabled());
  Run(0.2);
  ASSERT_EQ(cabin->closeTimes.size(), 1u);
  EXPECT_NEAR(cabin->closeTimes[0] - shown, AutoAccept::kAcceptDelay, kFrame + 1e-6);
  EXPECT_TRUE(animator->enabled()) << "the panel plays its closing animation";

  list->SetActive(false);
  // Hiding and showing again starts a new wait, measured from this second showing. The six seconds
  // that follow must add exactly one close, making two in total.
  list->SetActive(true);
  const double shownAgain = Now();
  Run(6.0);
  ASSERT_EQ(cabin->closeTimes.size(), 2u);
  EXPECT_NEAR(cabin->closeTimes[1] - shownAgain, AutoAccept::kAcceptDelay, kFrame + 1e-6);
}

TEST_F(PassengerListAutoAccept, AListThePlayerClosedInTimeIsNotAcceptedAgain) {
  list->SetActive(true);
  Run(2.0);
  list->SetActive(false);  // accepted by hand
  // Left pending, the acceptance would fire about three seconds into this run, five after the
  // showing; hiding the list has to drop it.
  Run(6.0);
  EXPECT_TRUE(cabin->closeTimes.empty());
  EXPECT_FALSE(animator->enabled());
}

namespace {

// The level controller's own cabin actions close the list.
class PassengerListAutoAcceptInLevel : public PassengerScene {
 protected:
  // The base class is built first, so its handler and list panel already exist when the component
  // is added here.
  PassengerListAutoAcceptInLevel() : PassengerScene(false) { handler->PassengerListPanel->AddComponent<AutoAccept>(); }
};

}  // namespace

TEST_F(PassengerListAutoAcceptInLevel, AListThePlayerLeavesAloneClosesByItself6SecondsAfterItShowed) {
  te.Frames(1);
  engine::GameObject& list = *handler->PassengerListPanel;
  list.SetActive(true);
  te->RunSeconds(5.9, static_cast<float>(kFrame));
  EXPECT_TRUE(list.activeSelf()) << "5 s to accept, then 1 s to close";
  // The total is now 6.1 s, just past the five-second wait and the one-second close.
  te->RunSeconds(0.2, static_cast<float>(kFrame));
  EXPECT_FALSE(list.activeSelf());
}
