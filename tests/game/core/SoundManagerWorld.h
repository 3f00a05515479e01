#pragma once
// A headless engine whose first scene holds the sound manager prefab (every clip a placeholder of
// the field's name, menu music at 0.6, level music at 0.35) next to a "Road", and a second scene
// with another copy of the prefab and a "Depot". SoundManager::Instance is shared by the whole
// process, so only one of these worlds may exist at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SoundManager.h"
#include "support/TestEngine.h"

namespace sound_test {

inline constexpr float kMenuVolume = 0.6f;
inline constexpr float kLevelVolume = 0.35f;

inline constexpr const char* kFirstScene = R"({"objects": [{"prefab": "SoundManager"}, {"name": "Road"}]})";
inline constexpr const char* kSecondScene = R"({"objects": [{"prefab": "SoundManager"}, {"name": "Depot"}]})";

struct SoundWorld {
  testing_support::TestEngine e;

  SoundWorld() {
    AddTextScene("SoundFirst", kFirstScene);
    AddTextScene("SoundSecond", kSecondScene);
    EXPECT_TRUE(e->scenes().LoadNow("SoundFirst"));
  }

  void AddTextScene(const std::string& name, std::string text) {
    e->scenes().RegisterScene(name, [name, text](engine::Engine& en) {
      std::vector<engine::LoadError> errors;
      auto data = en.loader().PrepareText(name, text, errors);
      if (data) en.loader().Build(*data, nullptr, errors);
      for (const auto& error : errors) ADD_FAILURE() << error.ToString();
    });
  }

  engine::World& world() { return e->world(); }
  game::SoundManager& manager() { return *game::SoundManager::Instance; }
  engine::AudioSource& music() { return *manager().BgAudioSource; }
  engine::AudioSource& effects() { return *manager().SfxAudioSource; }
  engine::NullAudioBackend& backend() { return dynamic_cast<engine::NullAudioBackend&>(e->audio().backend()); }

  // Frames of 1/60 s of real time covering `seconds` (scaled time moves by seconds x time scale).
  void Seconds(double seconds) { e.Frames(static_cast<int>(std::lround(seconds * 60.0))); }

  // Names of the clips the backend is sounding now (not paused), sorted.
  std::vector<std::string> HeardClips() {
    std::vector<std::string> names;
    for (const auto& [id, voice] : backend().voices())
      if (!voice.paused) names.push_back(voice.clip->name);
    std::sort(names.begin(), names.end());
    return names;
  }

  std::vector<engine::GameObject*> ManagerChildren(std::string_view name) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : manager().transform().children())
      if (child->gameObject().name() == name) found.push_back(&child->gameObject());
    return found;
  }
  std::vector<engine::GameObject*> Roots(std::string_view name) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* root : world().RootObjects())
      if (root->name() == name) found.push_back(root);
    return found;
  }
};

// The source's clip name, or "" when it has none.
inline std::string ClipName(const engine::AudioSource& source) { return source.clip ? source.clip->name : ""; }

}  // namespace sound_test
