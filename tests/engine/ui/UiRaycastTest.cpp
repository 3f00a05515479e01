/*
 * Checks which object UiSystem::Raycast finds under a point and in what order RaycastAll lists the
 * objects there. The scenes stack images, texts and canvases over one another, then change one
 * property and ask again. Most changes are read back without running a frame, so a raycast has to
 * work from the current state of the components.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;

TEST(UiRaycast, LaterSiblingAndChildrenAreHitBeforeWhatTheyCover) {
  ui_test::UiTestScene ui;
  ui.AddImage("Back", {0, 0, 400, 400});
  Image& front = ui.AddImage("Front", {100, 100, 200, 200});
  // A child is placed from its parent's corner, so the badge covers 100 to 150 on the canvas. The
  // point (120, 120) therefore lies in all three images, (250, 250) only in Front and Back, and
  // (50, 50) only in Back.
  Image& badge = ui.AddImage("Badge", {0, 0, 50, 50}, &front.gameObject());
  UiSystem& sys = ui.e->ui();

  EXPECT_EQ(sys.Raycast({50, 50})->name(), "Back");
  EXPECT_EQ(sys.Raycast({250, 250})->name(), "Front");
  EXPECT_EQ(sys.Raycast({120, 120}), &badge.gameObject());
  std::vector<std::string> order;
  for (GameObject* o : sys.RaycastAll({120, 120})) order.push_back(o->name());
  EXPECT_EQ(order, (std::vector<std::string>{"Badge", "Front", "Back"}));
  EXPECT_EQ(sys.Raycast({500, 500}), nullptr);
  // The right and top edges belong to the neighbour.
  EXPECT_EQ(sys.Raycast({399.5f, 10})->name(), "Back");
  // A rectangle from 0 to 400 contains 399.5 but not 400, so two elements that share an edge are
  // never both hit on it.
  EXPECT_EQ(sys.Raycast({400, 10}), nullptr);
}

TEST(UiRaycast, HigherSortingOrderCanvasIsHitFirstWhateverItsPlaceInTheScene) {
  ui_test::UiTestScene ui(5);
  ui.AddImage("OnTop", {0, 0, 100, 100});
  Canvas& later = ui.AddCanvas("Later", 1);
  ui.AddImage("Below", {0, 0, 100, 100}, &later.gameObject());
  EXPECT_EQ(ui.e->ui().Raycast({50, 50})->name(), "OnTop");
  // Falls from 5 to 0, below the other canvas's 1, and the very next raycast must follow the new
  // order.
  ui.canvas->sortingOrder = 0;
  EXPECT_EQ(ui.e->ui().Raycast({50, 50})->name(), "Below");
}

TEST(UiRaycast, TouchesPassThroughWhatCannotTakeThem) {
  struct Case {
    const char* name;
    // Gets the Top image's object; the cases that act on a parent reach Panel through its
    // transform.
    std::function<void(GameObject& top)> change;
  };
  const Case cases[] = {
      {"inactive object", [](GameObject& top) { top.SetActive(false); }},
      {"inactive parent", [](GameObject& top) { top.transform().parent()->gameObject().SetActive(false); }},
      {"image that is no raycast target", [](GameObject& top) { top.GetComponent<Image>()->raycastTarget = false; }},
      {"disabled image", [](GameObject& top) { top.GetComponent<Image>()->SetEnabled(false); }},
      {"group that blocks nothing",
       [](GameObject& top) {
         top.transform().parent()->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
       }},
  };
  for (const Case& c : cases) {
    ui_test::UiTestScene ui;
    ui.AddImage("Under", {0, 0, 100, 100});
    GameObject& panel = ui.AddRect("Panel", {0, 0, 100, 100});
    Image& top = ui.AddImage("Top", {0, 0, 100, 100}, &panel);
    // Top must be hit before the change, or the later hit on Under would prove nothing about the
    // change itself.
    ASSERT_EQ(ui.e->ui().Raycast({50, 50}), &top.gameObject()) << c.name;
    c.change(top.gameObject());
    GameObject* hit = ui.e->ui().Raycast({50, 50});
    // Stops here on a miss, since the next line reads the hit object's name.
    ASSERT_NE(hit, nullptr) << c.name;
    EXPECT_EQ(hit->name(), "Under") << c.name;
  }
}

TEST(UiRaycast, GroupThatIgnoresItsParentsBlocksAgain) {
  ui_test::UiTestScene ui;
  ui.AddImage("Under", {0, 0, 100, 100});
  GameObject& panel = ui.AddRect("Panel", {0, 0, 100, 100});
  panel.AddComponent<CanvasGroup>().blocksRaycasts = false;
  Image& top = ui.AddImage("Top", {0, 0, 100, 100}, &panel);
  // The panel's group lets touches through, and without this flag that would hold for Top as well.
  // With it, only Top's own group counts, and that one still blocks.
  top.gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
  EXPECT_EQ(ui.e->ui().Raycast({50, 50}), &top.gameObject());
}

TEST(UiRaycast, TextTakesTouchesLikeAnImage) {
  ui_test::UiTestScene ui;
  ui.AddImage("Under", {0, 0, 100, 100});
  Text& label = ui.AddRect("Label", {0, 0, 100, 100}).AddComponent<Text>();
  // The test gives the label no text, so it is the rectangle that takes the touch, not the
  // letters.
  EXPECT_EQ(ui.e->ui().Raycast({50, 50}), &label.gameObject());
  label.raycastTarget = false;
  EXPECT_EQ(ui.e->ui().Raycast({50, 50})->name(), "Under");
}

TEST(UiRaycast, DisabledCanvasHidesItsElements) {
  ui_test::UiTestScene ui;
  ui.AddImage("Thing", {0, 0, 100, 100});
  // Switching the canvas off takes its elements out of the raycast though they stay active
  // themselves, and switching it on brings them back.
  ui.canvas->SetEnabled(false);
  EXPECT_EQ(ui.e->ui().Raycast({50, 50}), nullptr);
  ui.canvas->SetEnabled(true);
  EXPECT_NE(ui.e->ui().Raycast({50, 50}), nullptr);
}
