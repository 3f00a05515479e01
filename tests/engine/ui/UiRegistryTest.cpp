/*
 * Checks that the type registry knows the UI components by the names scene files use, and that
 * values pass properly through it. The first test looks up types, fields and operations by name;
 * the second sets fields from JSON and reads the components directly. The last one copies an
 * object and looks at which button and slider callbacks come along.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;

TEST(UiRegistry, ScenesCanNameEveryUiComponentWithItsFieldsAndOperations) {
  testing_support::TestEngine e;
  // Names that must be found. The loop looks up just these, so a further field in the registry
  // passes, while a renamed or dropped one fails.
  const std::vector<std::pair<std::string, std::vector<std::string>>> fields = {
      {"RectTransform", {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}},
      {"Canvas", {"sortingOrder", "referenceResolution", "matchWidthOrHeight", "scaleWithScreenSize"}},
      {"CanvasGroup", {"alpha", "interactable", "blocksRaycasts"}},
      {"Image", {"sprite", "color", "fillAmount", "fillMethod", "fillOrigin", "type", "raycastTarget", "cornerRadius"}},
      {"Text", {"text", "fontSize", "color", "alignment", "bold", "raycastTarget"}},
      {"Button", {"interactable", "onClick", "targetGraphic", "normalColor", "pressedColor", "disabledColor"}},
      {"Slider", {"minValue", "maxValue", "value", "wholeNumbers", "onValueChanged", "interactable"}},
      {"Toggle", {"isOn", "onValueChanged", "graphic"}},
      {"InputField", {"text", "characterLimit", "onValueChanged", "onEndEdit"}},
  };
  for (const auto& [type, names] : fields) {
    const TypeInfo* info = e->registry().Find(type);
    // A missing type ends the test, as there is nothing to search for fields; a missing field is
    // reported as type.field and the loop goes on.
    ASSERT_NE(info, nullptr) << type;
    for (const std::string& f : names) EXPECT_NE(info->FindField(f), nullptr) << type << "." << f;
  }
  EXPECT_NE(e->registry().Find("Button")->FindOperation("Press"), nullptr);
  EXPECT_NE(e->registry().Find("Slider")->FindOperation("SetValue"), nullptr);
}

TEST(UiRegistry, FieldsReadFromSceneJsonLandInTheComponents) {
  ui_test::UiTestScene ui;
  Image& image = ui.AddImage("Gauge", {0, 0, 10, 10});
  Text& text = image.gameObject().AddComponent<Text>();
  const FieldContext ctx{&*ui.e};
  const TypeInfo& imageType = *ui.e->registry().Find("Image");
  // The JSON holds only a name, and the setter has to turn it into a sprite pointer, with the
  // engine in the context at hand.
  imageType.FindField("sprite")->set(image, "fuel", ctx);
  imageType.FindField("color")->set(image, nlohmann::json::array({1, 0, 0, 0.5}), ctx);
  imageType.FindField("fillAmount")->set(image, 0.25, ctx);
  // Enums travel as plain numbers. 3 must come out as ImageType::Filled, so reordering that enum
  // would change what existing scene data means.
  imageType.FindField("type")->set(image, 3, ctx);
  ui.e->registry().Find("Text")->FindField("text")->set(text, "Fuel", ctx);

  ASSERT_NE(image.sprite, nullptr);
  EXPECT_EQ(image.sprite->name, "fuel");
  EXPECT_EQ(image.color, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
  EXPECT_EQ(image.type, ImageType::Filled);
  EXPECT_EQ(text.text, "Fuel");
  // Reading back gives the same array. nlohmann::json compares numbers by value, so 1 equals 1.0,
  // and 0.5 is exact as a float, so no rounding gets in the way.
  EXPECT_EQ(ui.e->registry().Find("Image")->FindField("color")->get(image), nlohmann::json::array({1, 0, 0, 0.5}));
}

TEST(UiRegistry, CopiedButtonKeepsWiredActionsButNotCodeListeners) {
  ui_test::UiTestScene ui;
  Image& image = ui.AddImage("Play", {0, 0, 10, 10});
  auto& button = image.gameObject().AddComponent<Button>();
  // A persistent call is plain data: it names its target, component and operation instead of
  // holding a function, so it can be copied with the button.
  PersistentCall call;
  call.targetPath = "Canvas/Play";
  call.component = "GameObject";
  call.operation = "SetActive";
  call.args = {true};
  button.onClick.AddPersistent(call);
  auto& slider = image.gameObject().AddComponent<Slider>();
  int heard = 0;
  slider.AddValueChangedListener([&](float) { ++heard; });

  GameObject& copy = ui.e->world().Instantiate(image.gameObject(), &ui.canvas->transform());
  EXPECT_EQ(copy.GetComponent<Button>()->onClick.persistent().size(), 1u);
  // Changes the copy's value, which would raise `heard` if the copy had taken over the lambda
  // registered on the original slider.
  copy.GetComponent<Slider>()->SetValue(0.5f);
  EXPECT_EQ(heard, 0);
}
