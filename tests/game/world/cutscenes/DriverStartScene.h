#pragma once
// The driver's start scene built in code on the cutscene test world: a driver 3 m from the manager
// with a two-point path, the two speech bubbles with their texts, the voice sources, the walk and
// talk cameras, the scene's screen layer with its skip button, and the variant's targets (route
// panel, garage view and panel). Lines are clips named after their text.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/world/cutscenes/CutsceneTestScene.h"
#include "game/world/cutscenes/DriverStartingCutScene.h"
#include "game/world/cutscenes/SkipSystem.h"

namespace cutscene_test {

enum class Variant { Garage, NoGarage, Route, Police };

struct Line {
  std::string text;
  float seconds;
};

struct DriverStartScene : CutsceneWorld {
  DriverStartScene(Variant variant, const std::vector<Line>& driverLines, const std::vector<Line>& managerLines,
                   glm::vec3 driverStart = {0, 0, 0}) {
    root = &Make("StartCutScene");
    controller->StartingCutScene = root;
    body->isKinematic = true;  // held while the scene plays
    scene = &root->AddComponent<game::DriverStartingCutScene>();
    game::DriverStartingCutScene& s = *scene;

    engine::GameObject& driver = Make("Driver", true, root);
    driver.transform().SetPosition(driverStart);
    auto& animator = driver.AddComponent<engine::Animator>();
    auto talk = std::make_shared<engine::AnimatorController>();
    talk->name = "DriverTalk";
    talk->AddParameter("Idle", engine::AnimatorParameterType::Bool);
    talk->AddParameter("Talking", engine::AnimatorParameterType::Bool);
    talk->AddState("Walk");
    animator.controller = talk;
    s.Driver = &driver;
    s.animator = &animator;
    s.Manager = &Make("Manager", true, root);
    s.Manager->transform().SetPosition({3.0f, 0, 4.0f});
    s.waypoints = {&Point("P0", {0, 0, 1.5f}), &Point("P1", {0, 0, 3.0f})};

    s.canvas = &Make("Canvas", true, root);
    skip = &Make("SkipBtn", true, s.canvas.Get()).AddComponent<game::SkipSystem>();
    for (auto [bubble, text, name] : {std::tuple{&s.DriverUiCanvas, &s.DriverText, "DriverBubble"},
                                      std::tuple{&s.ManagerUiCanvas, &s.ManagerText, "ManagerBubble"}}) {
      engine::GameObject& object = Make(name, false, s.canvas.Get());
      *bubble = &object;
      *text = &Make("Text", true, &object).AddComponent<engine::Text>();
    }
    s.DriverAudioSource = &Make("DriverVoice", true, root).AddComponent<engine::AudioSource>();
    s.ManagerAudioSource = &Make("ManagerVoice", true, root).AddComponent<engine::AudioSource>();
    s.DriverAudioSource->playOnAwake = false;
    s.ManagerAudioSource->playOnAwake = false;
    for (const Line& line : driverLines) {
      s.DriverMassage.push_back(line.text);
      s.DriverClips.push_back(Clip(line));
    }
    for (const Line& line : managerLines) {
      s.ManagerMassage.push_back(line.text);
      s.ManagerClips.push_back(Clip(line));
    }
    s.MainCamera = &Make("WalkCamera", true, root);
    s.TalkingCamera = &Make("TalkCamera", false, root);
    // Outside the scene's object, as a level keeps them.
    s.RoutePanel = &Make("RoutePanel", false);
    if (variant == Variant::Garage) {
      s.GarageCam = &Make("GarageCam", false);
      s.GaragePanel = &Make("GaragePanel", false);
    }
    s.Level2 = variant == Variant::Route;
    s.PoliceStop = variant == Variant::Police;
    s.currentDocumet = 2;
  }

  static std::shared_ptr<engine::AudioClip> Clip(const Line& line) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = line.text;
    clip->length = line.seconds;
    return clip;
  }

  // The line on screen now: the shown bubble's text, "" when none shows.
  std::string LineShown() const {
    const game::DriverStartingCutScene& s = *scene;
    if (!s.canvas || !s.canvas->activeInHierarchy()) return "";
    if (s.DriverUiCanvas->activeSelf()) return "D:" + s.DriverText->text;
    if (s.ManagerUiCanvas->activeSelf()) return "M:" + s.ManagerText->text;
    return "";
  }

  engine::GameObject* root = nullptr;
  game::DriverStartingCutScene* scene = nullptr;
  game::SkipSystem* skip = nullptr;
};

}  // namespace cutscene_test
