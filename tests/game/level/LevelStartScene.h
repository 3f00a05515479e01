#pragma once
// The gameplay level for the level-start pieces (settings, objective panel, end-of-route and
// roadside triggers, rewards): the "TestLevel" scene started, with helpers to make objects in
// code, colliders with a tag, and to read which sounds the sound manager played.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/bus/myController.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelTestScene.h"

namespace level_start_test {

class LevelStartScene : public level_test::LevelScene {
 protected:
  engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr, bool active = true) {
    engine::GameObject& object = te->world().CreateObject(name, parent ? &parent->transform() : nullptr);
    object.SetActive(active);
    return object;
  }
  engine::Collider& ColliderTagged(const std::string& tag) {
    engine::GameObject& object = Make("Other" + tag);
    object.SetTag(tag);
    return object.AddComponent<engine::BoxCollider>();
  }
  // The bus the controller drives after the start-up (the record's bus 0).
  game::myController& Bus() {
    game::myController* bus = Handler().currentBusController.Get();
    EXPECT_NE(bus, nullptr);
    return *bus;
  }
  double Now() { return te->time().time(); }

  // The clip on the shared effects source, empty if none; ForgetEffect clears it first.
  std::string LastEffect() {
    const auto& clip = game::SoundManager::Instance->SfxAudioSource->clip;
    return clip ? clip->name : "";
  }
  void ForgetEffect() { game::SoundManager::Instance->SfxAudioSource->clip = nullptr; }
  // How many emitters under the sound manager play the clip named `clip`.
  int Emitters(const std::string& clip) {
    const engine::Transform& manager = game::SoundManager::Instance->transform();
    int count = 0;
    for (int i = 0; i < manager.childCount(); ++i) {
      engine::GameObject& child = manager.GetChild(i).gameObject();
      if (child.IsDestroyPending()) continue;
      if (auto* source = child.GetComponent<engine::AudioSource>();
          source && source->clip && source->clip->name == clip)
        ++count;
    }
    return count;
  }
};

}  // namespace level_start_test
