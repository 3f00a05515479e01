/*
 * Covers the toggle and the text field, from simulated taps and typing to the values their
 * listeners receive. The toggle test follows one control through taps and direct setters. The
 * field tests share a scene that records edits and endings in separate lists: a tap gives the
 * field the focus, typed text and keys are handled in the next frame, and Return or a tap
 * elsewhere ends the edit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;

TEST(UiToggle, TapFlipsItAndShowsTheCheckMarkOnlyWhileOn) {
  ui_test::UiTestScene ui;
  Image& box = ui.AddImage("Sound", {0, 0, 100, 100});
  auto& toggle = box.gameObject().AddComponent<Toggle>();
  Image& check = ui.AddImage("Check", {25, 25, 50, 50}, &box.gameObject());
  toggle.graphic = &check;
  std::vector<bool> values;
  toggle.AddValueChangedListener([&](bool on) { values.push_back(on); });

  ui.Tap({10, 10});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(check.enabled());
  ui.Tap({50, 50});  // on the check mark's place: it no longer takes touches, the box does
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(check.enabled());
  // The toggle is already on, so this sends nothing, and the next call changes it silently. The
  // list therefore holds just the two taps.
  toggle.SetIsOn(true);
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

namespace {

struct FieldScene : ui_test::UiTestScene {
  InputField* field = nullptr;
  Text* label = nullptr;
  std::vector<std::string> edits;
  std::vector<std::string> endings;
  FieldScene() {
    Image& box = AddImage("Name", {0, 0, 300, 50});
    field = &box.gameObject().AddComponent<InputField>();
    label = &AddRect("Label", {0, 0, 300, 50}, &box.gameObject()).AddComponent<Text>();
    // The label covers the whole box, so it is taken out of touch handling and taps land on the
    // box that holds the field.
    label->raycastTarget = false;
    field->textComponent = label;
    field->AddValueChangedListener([this](const std::string& t) { edits.push_back(t); });
    field->AddEndEditListener([this](const std::string& t) { endings.push_back(t); });
  }
  // The engine's shutdown ends the edit and calls the listeners: the lists must still exist then.
  ~FieldScene() { e->world().Clear(); }
};

}  // namespace

TEST(UiInputField, TapFocusesItAndTypedTextIsAddedUpToTheLimit) {
  FieldScene ui;
  ui.field->characterLimit = 5;
  ui.Tap({10, 10});
  ASSERT_TRUE(ui.field->isFocused());
  ui.input().TypeText("Zoë");
  ui.Frame();
  EXPECT_EQ(ui.field->text(), "Zoë");
  EXPECT_EQ(ui.label->text, "Zoë");
  // Three characters are in place, so "bu" fits within the limit of 5 and "s!" is dropped.
  ui.input().TypeText("bus!");  // five characters in all, though "ë" takes two bytes
  ui.Frame();
  EXPECT_EQ(ui.field->text(), "Zoëbu");
  ui.input().SetKey("backspace", true);
  ui.Frame();
  EXPECT_EQ(ui.field->text(), "Zoëb");
  // The key has to come up before a second press can count. The frame in between leaves the text
  // alone, so it adds no entry to the edits.
  ui.input().SetKey("backspace", false);
  ui.Frame();
  ui.input().SetKey("backspace", true);
  ui.Frame();
  EXPECT_EQ(ui.field->text(), "Zoë");
  EXPECT_EQ(ui.edits, (std::vector<std::string>{"Zoë", "Zoëbu", "Zoëb", "Zoë"}));
  EXPECT_TRUE(ui.endings.empty());
}

TEST(UiInputField, ReturnOrATapElsewhereEndsTheEdit) {
  FieldScene ui;
  ui.Tap({10, 10});
  ui.input().TypeText("Ann");
  // The text and the Return key arrive in the same frame, and the ending still reports "Ann", so
  // typing is taken in before the edit closes.
  ui.input().SetKey("return", true);
  ui.Frame();
  EXPECT_FALSE(ui.field->isFocused());
  EXPECT_EQ(ui.endings, (std::vector<std::string>{"Ann"}));

  ui.Tap({10, 10});
  // Nothing was typed in this second edit, yet ending it reports the text again.
  ui.Tap({600, 600});  // on the 3D view
  EXPECT_FALSE(ui.field->isFocused());
  EXPECT_EQ(ui.endings, (std::vector<std::string>{"Ann", "Ann"}));
  ui.input().TypeText("x");
  ui.Frame();
  EXPECT_EQ(ui.field->text(), "Ann") << "typing without the focus changes nothing";
}
