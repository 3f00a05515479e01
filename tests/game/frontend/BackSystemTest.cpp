// The back stack on its own: a panel standing twice in a list, and going back with nothing on it.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/frontend/BackSystem.h"
#include "support/TestEngine.h"

namespace {

class BackStack : public ::testing::Test {
 protected:
  void SetUp() override { back = &te->world().CreateObject("MenuManager").AddComponent<game::BackSystem>(); }
  engine::GameObject& Panel(const char* name) { return te->world().CreateObject(name); }

  testing_support::TestEngine te;
  game::BackSystem* back = nullptr;
};

}  // namespace

TEST_F(BackStack, TheNewestBackStackIsTheOnePublished) {
  EXPECT_EQ(game::BackSystem::Instance.Get(), back);
  auto& second = te->world().CreateObject("OtherMenu").AddComponent<game::BackSystem>();
  EXPECT_EQ(game::BackSystem::Instance.Get(), &second);
}

TEST_F(BackStack, BackWithNothingOnTheStackChangesNoPanel) {
  engine::GameObject& main = Panel("Main");
  main.SetActive(false);
  back->ActivePanel.push_back(&main);  // an opened panel alone is nothing to go back to
  back->Back();
  EXPECT_FALSE(main.activeSelf());
  EXPECT_EQ(back->ActivePanel.size(), 1u);
}

// Main stands twice under the opened panels and Store twice over them: the first Back removes the
// earlier entry of each, so the second Back still finds Main on top of the remaining list and
// re-opens it, not Modes.
TEST_F(BackStack, BackRemovesTheFirstEqualEntryWhenAPanelStandsTwice) {
  engine::GameObject& main = Panel("Main");
  engine::GameObject& modes = Panel("Modes");
  engine::GameObject& settings = Panel("Settings");
  engine::GameObject& store = Panel("Store");
  back->Push(&main, &settings);
  back->Push(&modes, &store);
  back->Push(&main, &store);
  for (engine::GameObject* panel : {&main, &modes, &settings}) panel->SetActive(false);

  back->Back();
  EXPECT_FALSE(store.activeSelf());
  EXPECT_TRUE(main.activeSelf());
  ASSERT_EQ(back->LastPanels.size(), 2u);
  EXPECT_EQ(back->LastPanels[0].Get(), &modes);
  EXPECT_EQ(back->LastPanels[1].Get(), &main);
  ASSERT_EQ(back->ActivePanel.size(), 2u);
  EXPECT_EQ(back->ActivePanel[0].Get(), &settings);
  EXPECT_EQ(back->ActivePanel[1].Get(), &store);

  main.SetActive(false);
  store.SetActive(true);
  back->Back();
  EXPECT_TRUE(main.activeSelf());
  EXPECT_FALSE(modes.activeSelf());
  EXPECT_FALSE(store.activeSelf());
  ASSERT_EQ(back->LastPanels.size(), 1u);
  EXPECT_EQ(back->LastPanels[0].Get(), &modes);
  ASSERT_EQ(back->ActivePanel.size(), 1u);
  EXPECT_EQ(back->ActivePanel[0].Get(), &settings);
}
