// The steering-wheel option menu: what each button switches on the bus and how its lamp shows it,
// the sounds the presses make, the door lamp that follows the doors, and the turning routine that
// points the driver at an entry.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "game/bus/BusTestScene.h"
#include "game/bus/WheelInputSystem.h"
#include "game/bus/WheelItems.h"
#include "game/core/SoundManager.h"

using bus_test::BusWorld;
using game::wheeloption;

namespace {

const glm::vec4 kUnpainted{0.3f, 0.3f, 0.3f, 1.0f};  // a lamp no press has coloured yet

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->length = 30.0f;
  return clip;
}

// A bus with every piece of cabin equipment unless a case takes some away, a sound manager with
// its music player, and a menu of twelve entries: a disc, and per entry an icon (a pulse animator,
// off, and a label and a hint as its two children) and a lamp. Entry k faces the driver at 30 k.
struct WheelWorld : BusWorld {
  WheelWorld() {
    engine::World& world = te->world();
    engine::GameObject& manager = world.CreateObject("SoundManager");
    sounds = &manager.AddComponent<game::SoundManager>();
    sounds->ButtonPress = Clip("ButtonPress");
    sounds->AC = Clip("AC");
    sounds->MainMenuMusic = Clip("MainMenuMusic");
    sounds->GamePlayMusic = Clip("GamePlayMusic");
    sounds->BgAudioSource = &world.CreateObject("Music", &manager.transform()).AddComponent<engine::AudioSource>();
    game::SoundManager::Instance = sounds;

    controller->haveMeal = controller->haveAc = controller->haveScreens = true;
    controller->haveRadio = controller->haveWifi = true;

    engine::GameObject& root = world.CreateObject("OptionWheel");
    menu = &root.AddComponent<game::WheelInputSystem>();
    menu->Wheel = &world.CreateObject("Wheel", &root.transform());
    menu->speed = 90.0f;
    for (int k = 0; k < 12; ++k) {
      engine::GameObject& entry = world.CreateObject("Entry" + std::to_string(k), &menu->Wheel->transform());
      auto& item = entry.AddComponent<game::WheelItems>();
      engine::GameObject& icon = world.CreateObject("Icon", &entry.transform());
      icon.AddComponent<engine::Animator>().SetEnabled(false);
      world.CreateObject("Label", &icon.transform());
      world.CreateObject("Hint", &icon.transform()).SetActive(false);
      item.Item = &icon;
      item.Blinker = &world.CreateObject("Lamp", &entry.transform()).AddComponent<engine::Image>();
      item.Blinker->color = kUnpainted;
      item.rotateValue = static_cast<float>((360 - 30 * k) % 360);
      menu->wheelOptions.push_back(&item);
    }
    Frames(1);
  }
  ~WheelWorld() { game::SoundManager::Instance = nullptr; }

  game::WheelItems& Entry(wheeloption option) const { return *menu->wheelOptions[static_cast<size_t>(option)]; }
  glm::vec4 Lamp(wheeloption option) const { return Entry(option).Blinker->color; }
  engine::GameObject& Icon(wheeloption option) const { return *Entry(option).Item; }
  bool Pulsing(wheeloption option) const { return Icon(option).GetComponent<engine::Animator>()->enabled(); }
  bool HintShown(wheeloption option) const { return Icon(option).transform().GetChild(1).gameObject().activeSelf(); }
  float WheelAngle() const { return engine::math::EulerAngles(menu->Wheel->transform().localRotation()).z; }
  // The emitters under the manager sounding `clip` that are still there.
  int Emitters(const std::shared_ptr<engine::AudioClip>& clip) const {
    int count = 0;
    for (auto* source : sounds->gameObject().GetComponentsInChildren<engine::AudioSource>(true))
      if (source->clip == clip && source != sounds->BgAudioSource.Get()) ++count;
    return count;
  }

  game::SoundManager* sounds = nullptr;
  game::WheelInputSystem* menu = nullptr;
};

struct SwitchCase {
  const char* name;
  int button;
  bool game::myController::*flag;
  bool game::myController::*equipment;  // null: every bus has it
  wheeloption lamp;
};

const SwitchCase kSwitches[] = {
    {"meal", 0, &game::myController::meal, &game::myController::haveMeal, wheeloption::Meal},
    {"lights", 1, &game::myController::lights, nullptr, wheeloption::Light},
    {"cruise", 2, &game::myController::criuse, nullptr, wheeloption::Cluster},
    {"air conditioning", 3, &game::myController::ac, &game::myController::haveAc, wheeloption::Ac},
    {"map", 4, &game::myController::map, nullptr, wheeloption::Map},
    {"mirror", 5, &game::myController::mirror, nullptr, wheeloption::Mirror},
    {"screens", 7, &game::myController::screen, &game::myController::haveScreens, wheeloption::Screen},
    {"music", 9, &game::myController::radio, &game::myController::haveRadio, wheeloption::Music},
    {"wifi", 10, &game::myController::wifi, &game::myController::haveWifi, wheeloption::Wifi},
};

}  // namespace

TEST(WheelInputSystem, EachButtonTogglesItsFunctionAndPaintsItsLampGreenThenWhite) {
  for (const SwitchCase& c : kSwitches) {
    WheelWorld s;
    s.menu->PressWheelBtn(c.button);
    EXPECT_TRUE(s.controller->*c.flag) << c.name;
    EXPECT_EQ(s.Lamp(c.lamp), game::WheelInputSystem::kOnColour) << c.name;
    s.Frames(1);
    s.menu->PressWheelBtn(c.button);
    EXPECT_FALSE(s.controller->*c.flag) << c.name;
    EXPECT_EQ(s.Lamp(c.lamp), game::WheelInputSystem::kOffColour) << c.name;
    EXPECT_EQ(s.Emitters(s.sounds->ButtonPress), 2) << c.name << ": every press clicks";
    for (const SwitchCase& other : kSwitches)
      if (other.lamp != c.lamp) EXPECT_EQ(s.Lamp(other.lamp), kUnpainted) << c.name << " painted " << other.name;
  }
}

TEST(WheelInputSystem, ABusWithoutTheEquipmentOnlyClicks) {
  for (const SwitchCase& c : kSwitches) {
    if (c.equipment == nullptr) continue;
    WheelWorld s;
    s.controller->*c.equipment = false;
    s.menu->PressWheelBtn(c.button);
    EXPECT_FALSE(s.controller->*c.flag) << c.name;
    EXPECT_EQ(s.Lamp(c.lamp), kUnpainted) << c.name;
    EXPECT_EQ(s.Emitters(s.sounds->ButtonPress), 1) << c.name;
    EXPECT_EQ(s.Emitters(s.sounds->AC), 0) << c.name;
    EXPECT_EQ(s.sounds->BgAudioSource->clip, nullptr) << c.name << ": the music stays as it was";
  }
}

TEST(WheelInputSystem, ButtonsWithoutAFunctionOnlyClick) {
  for (int button : {6, 8, 11, -1}) {
    WheelWorld s;
    s.menu->PressWheelBtn(button);
    EXPECT_EQ(s.Emitters(s.sounds->ButtonPress), 1) << "button " << button;
    for (int k = 0; k < 12; ++k)
      EXPECT_EQ(s.Lamp(static_cast<wheeloption>(k)), kUnpainted) << "button " << button << ", entry " << k;
    for (const SwitchCase& c : kSwitches) EXPECT_FALSE(s.controller->*c.flag) << "button " << button << ", " << c.name;
  }
}

TEST(WheelInputSystem, AirConditioningHumsWhileOnAndFallsSilentWhenSwitchedOff) {
  WheelWorld s;
  s.menu->PressWheelBtn(3);
  s.Frames(1);
  ASSERT_EQ(s.Emitters(s.sounds->AC), 1);
  engine::AudioSource* hum = s.sounds->ACSoundGame->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(hum->loop);
  EXPECT_TRUE(hum->isPlaying());
  s.menu->PressWheelBtn(3);
  s.Frames(1);
  EXPECT_EQ(s.Emitters(s.sounds->AC), 0) << "switched off, the hum must stop";
  EXPECT_EQ(s.Lamp(wheeloption::Ac), game::WheelInputSystem::kOffColour);
  s.menu->PressWheelBtn(3);
  s.Frames(1);
  EXPECT_EQ(s.Emitters(s.sounds->AC), 1) << "on again, one hum";
}

TEST(WheelInputSystem, MusicEntryStartsTheMenuMusicThenTheGameplayMusicAgain) {
  WheelWorld s;
  s.menu->PressWheelBtn(9);
  EXPECT_EQ(s.sounds->BgAudioSource->clip, s.sounds->MainMenuMusic);
  EXPECT_TRUE(s.sounds->BgAudioSource->isPlaying());
  s.sounds->BgAudioSource->Stop();
  s.menu->PressWheelBtn(9);
  EXPECT_EQ(s.sounds->BgAudioSource->clip, s.sounds->GamePlayMusic);
  EXPECT_TRUE(s.sounds->BgAudioSource->isPlaying());
}

TEST(WheelInputSystem, OnlyTheDoorLampFollowsTheDoors) {
  struct Case {
    wheeloption option;
    glm::vec4 afterActive, afterDiactivate;
  };
  const Case cases[] = {{wheeloption::Door, game::WheelInputSystem::kOnColour, game::WheelInputSystem::kOffColour},
                        {wheeloption::Ac, kUnpainted, kUnpainted},
                        {wheeloption::Light, kUnpainted, kUnpainted}};
  for (const Case& c : cases) {
    WheelWorld s;
    s.menu->Active(c.option);
    EXPECT_EQ(s.Lamp(c.option), c.afterActive) << static_cast<int>(c.option);
    s.menu->Diactivate(c.option);
    EXPECT_EQ(s.Lamp(c.option), c.afterDiactivate) << static_cast<int>(c.option);
  }
}

TEST(WheelInputSystem, ClosedDoorsTakeTheDoorHintDown) {
  WheelWorld s;
  s.menu->CurrentOption(wheeloption::Door);
  ASSERT_TRUE(s.HintShown(wheeloption::Door));
  s.menu->Active(wheeloption::Door);
  EXPECT_TRUE(s.HintShown(wheeloption::Door)) << "opening the doors leaves it";
  s.menu->Diactivate(wheeloption::Ac);
  EXPECT_TRUE(s.HintShown(wheeloption::Door));
  s.menu->Diactivate(wheeloption::Door);
  EXPECT_FALSE(s.HintShown(wheeloption::Door));
}

TEST(WheelInputSystem, PointingTurnsOnlyTheAirConditioningAndTheDoorsToTheDriver) {
  struct Case {
    wheeloption option;
    float angle;  // where the wheel ends
    bool pulse, hint;
  };
  const Case cases[] = {{wheeloption::Ac, 270.0f, true, false},   {wheeloption::Door, 180.0f, true, true},
                        {wheeloption::Map, 0.0f, false, false},   {wheeloption::Music, 0.0f, false, false},
                        {wheeloption::Light, 0.0f, false, false}, {wheeloption::Meal, 0.0f, false, false}};
  for (const Case& c : cases) {
    WheelWorld s;
    s.menu->CurrentOption(c.option);
    s.RunFor(0.5);
    const float halfway = s.WheelAngle();
    s.RunFor(3.0);
    const int k = static_cast<int>(c.option);
    EXPECT_NEAR(s.WheelAngle(), c.angle, 0.01f) << k;
    EXPECT_EQ(s.Pulsing(c.option), c.pulse) << k;
    EXPECT_EQ(s.HintShown(c.option), c.hint) << k;
    if (c.angle != 0.0f) {
      // 90 degrees a second, the short way round: 45 degrees after half a second (a frame's step
      // more, taken as the routine starts).
      EXPECT_NEAR(std::fabs(engine::math::DeltaAngle(halfway, 0.0f)), 45.0f, 2.0f) << k;
    }
  }
}

namespace {

// Degrees the object's X axis stands turned from the menu group's on the screen (about Z).
float ScreenTurn(const engine::GameObject& object, const engine::GameObject& menu) {
  const glm::vec3 x = glm::inverse(menu.transform().rotation()) * object.transform().rotation() * glm::vec3(1, 0, 0);
  return glm::degrees(std::atan2(x.y, x.x));
}

}  // namespace

TEST(WheelInputSystem, EveryLabelReadsUprightWhereverTheWheelTurns) {
  // The disc turned to each entry by the turning routine, and halfway there; the entries sit on
  // the rim turned by their places, as in the scene.
  for (int target = 0; target < 12; ++target) {
    WheelWorld s;
    for (int k = 0; k < 12; ++k)
      s.menu->wheelOptions[k]->transform().SetLocalRotation(engine::math::Euler({0.0f, 0.0f, 30.0f * k}));
    s.Entry(wheeloption::Door).rotateValue = s.menu->wheelOptions[target]->rotateValue;
    s.menu->CurrentOption(wheeloption::Door);
    for (const double seconds : {0.4, 3.0}) {
      s.RunFor(seconds);
      for (int k = 0; k < 12; ++k) {
        const engine::GameObject& label = s.menu->wheelOptions[k]->Item->transform().GetChild(0).gameObject();
        EXPECT_NEAR(ScreenTurn(label, s.menu->gameObject()), 0.0f, 0.01f)
            << "entry " << k << ", wheel at " << s.WheelAngle() << " on its way to entry " << target;
      }
    }
    EXPECT_NEAR(std::fabs(engine::math::DeltaAngle(s.WheelAngle(), s.menu->wheelOptions[target]->rotateValue)), 0.0f,
                0.01f);
  }
}

TEST(WheelInputSystem, ALaterPointingIsNotHeldBackByOneThatHasJustArrived) {
  WheelWorld s;
  s.menu->CurrentOption(wheeloption::Ac);
  // Runs frames until the wheel stands at the air conditioning, then at once points at the doors.
  for (int i = 0; i < 400 && std::fabs(s.WheelAngle() - 270.0f) > 0.01f; ++i) s.Frames(1);
  ASSERT_NEAR(s.WheelAngle(), 270.0f, 0.01f);
  s.menu->CurrentOption(wheeloption::Door);
  s.RunFor(2.0);
  EXPECT_NEAR(s.WheelAngle(), 180.0f, 0.01f);
}

TEST(WheelInputSystem, AnAngleOutsideTheCircleKeepsItsRoutineTurningAfterTheWheelStops) {
  WheelWorld s;
  s.Entry(wheeloption::Ac).rotateValue = 400.0f;
  s.menu->CurrentOption(wheeloption::Ac);
  s.RunFor(2.0);
  EXPECT_NEAR(s.WheelAngle(), 40.0f, 0.01f) << "400 degrees is 40 on the wheel";
  // The routine never reads 400 back, so it goes on pulling the wheel back to 40 against the next
  // one, which gets no further than a frame's step.
  s.menu->CurrentOption(wheeloption::Door);
  s.RunFor(4.0);
  EXPECT_NEAR(s.WheelAngle(), 40.0f, 90.0f / 60.0f + 0.01f);
}

TEST(WheelInputSystem, TheFirstMenuToStartIsTheScenesMenu) {
  WheelWorld s;
  EXPECT_EQ(game::WheelInputSystem::Instance.Get(), s.menu);
  auto& second = s.te->world().CreateObject("SecondWheel").AddComponent<game::WheelInputSystem>();
  s.Frames(1);
  EXPECT_EQ(game::WheelInputSystem::Instance.Get(), s.menu);
  EXPECT_NE(game::WheelInputSystem::Instance.Get(), &second);
}
