/*
 * Checks how an input field looks in the draw list: when its placeholder is drawn and when its
 * label carries a caret. NameField wires a field to a label and a hint; the tests tap it, type and
 * run frames, then find the item of either text with ItemOf.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;

namespace {

// A name field with a label and a placeholder ("Your name").
struct NameField : ui_test::UiTestScene {
  InputField* field = nullptr;
  Text* label = nullptr;
  Text* hint = nullptr;
  NameField() {
    Image& box = AddImage("Name", {0, 0, 300, 50});
    field = &box.gameObject().AddComponent<InputField>();
    label = &AddRect("Label", {0, 0, 300, 50}, &box.gameObject()).AddComponent<Text>();
    hint = &AddRect("Hint", {0, 0, 300, 50}, &box.gameObject()).AddComponent<Text>();
    hint->text = "Your name";
    // Both texts cover the box and would take touches by default; with this off a tap lands on the
    // box that holds the field.
    label->raycastTarget = hint->raycastTarget = false;
    field->textComponent = label;
    field->placeholder = &hint->gameObject();
    Frame();
  }
  // Runs before the base's members are destroyed, so the objects go while the engine still exists.
  ~NameField() { e->world().Clear(); }

  // The draw item of `text`, or nullptr when it is not drawn.
  const UiDrawItem* ItemOf(const Text& text, const std::vector<UiDrawItem>& items) const {
    // The result points into `items`, so it is valid only as long as that list. A list built
    // inside a call lasts to the end of that statement.
    for (const UiDrawItem& i : items)
      if (i.object == &text.gameObject()) return &i;
    return nullptr;
  }
};

}  // namespace

TEST(UiTextField, PlaceholderShowsOnlyWhileTheFieldIsEmpty) {
  NameField ui;
  EXPECT_NE(ui.ItemOf(*ui.hint, ui.e->ui().BuildDrawList()), nullptr);
  ui.Tap({10, 10});
  ui.input().TypeText("Ann");
  ui.Frame();
  auto items = ui.e->ui().BuildDrawList();
  EXPECT_EQ(ui.ItemOf(*ui.hint, items), nullptr);
  ASSERT_NE(ui.ItemOf(*ui.label, items), nullptr);
  EXPECT_EQ(ui.ItemOf(*ui.label, items)->text, "Ann");
  // Emptying the text brings the hint back at once, with no frame in between.
  ui.field->SetText("");
  EXPECT_NE(ui.ItemOf(*ui.hint, ui.e->ui().BuildDrawList()), nullptr);
}

TEST(UiTextField, FocusedFieldsLabelCarriesABlinkingCaret) {
  NameField ui;
  EXPECT_FALSE(ui.ItemOf(*ui.label, ui.e->ui().BuildDrawList())->caret) << "no caret before the tap";
  ui.Tap({10, 10});
  ASSERT_TRUE(ui.field->isFocused());
  // Sample the blink over two seconds of frames: it must show and hide, about half the time each.
  int shown = 0;
  int changes = 0;
  bool last = ui.ItemOf(*ui.label, ui.e->ui().BuildDrawList())->caret;
  const int frames = 120;
  for (int f = 0; f < frames; ++f) {
    ui.Frame();
    const auto items = ui.e->ui().BuildDrawList();
    const bool caret = ui.ItemOf(*ui.label, items)->caret;
    EXPECT_FALSE(ui.ItemOf(*ui.hint, items)->caret) << "only the label shows the caret";
    shown += caret ? 1 : 0;
    changes += caret != last ? 1 : 0;
    last = caret;
  }
  // Allows 45 to 75 of the 120 frames. A switch every 30 frames would give four changes, and the
  // bounds of 3 and 5 leave room for where the blink stood at the start.
  EXPECT_NEAR(shown, frames / 2, frames / 8);
  EXPECT_GE(changes, 3);
  EXPECT_LE(changes, 5);

  ui.field->DeactivateInputField();
  // Forty frames outlast a half blink of 30, so a caret that went on blinking would show up at
  // least once.
  for (int f = 0; f < 40; ++f) {
    ui.Frame();
    EXPECT_FALSE(ui.ItemOf(*ui.label, ui.e->ui().BuildDrawList())->caret) << "frame " << f << " after the edit";
  }
}
