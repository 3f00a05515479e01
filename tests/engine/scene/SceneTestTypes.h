#pragma once
// A fixture that prepares and builds scene text in a headless engine, with the loader tests' components.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneTestComponents.h"
#include "support/TestEngine.h"

namespace scene_test {

// Joins the errors into one line for failure messages.
inline std::string Describe(const std::vector<engine::LoadError>& errors) {
  std::string out;
  for (const auto& e : errors) out += e.ToString() + "\n";
  return out;
}

class SceneFixture : public ::testing::Test {
 protected:
  explicit SceneFixture(engine::EngineConfig config = testing_support::TestConfig("")) : e(std::move(config)) {
    RegisterTestTypes(e->registry());
  }

  // Prepares and builds `text` as a file named `file`; the errors, empty on success.
  std::vector<engine::LoadError> BuildText(const std::string& text, std::vector<engine::GameObject*>* roots = nullptr,
                                           const std::string& file = "inline.json") {
    std::vector<engine::LoadError> errors;
    auto data = e->loader().PrepareText(file, text, errors);
    if (data != nullptr) e->loader().Build(*data, nullptr, errors, roots);
    if (data == nullptr && errors.empty()) ADD_FAILURE() << "PrepareText failed without saying why";
    return errors;
  }
  engine::GameObject* At(const std::string& path) { return e->world().FindByPath(path); }
  template <class T>
  T* Get(const std::string& path) {
    engine::GameObject* o = At(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  testing_support::TestEngine e;
};

// Owns the temporary content folder; a base class so that it exists before the engine is made.
struct ContentFolder {
  testing_support::TempFolder content;
};

// A scene fixture whose content folder is a fresh temporary folder the test fills (broken files
// that must never sit in the game's own content/).
class TempContentFixture : private ContentFolder, public SceneFixture {
 protected:
  TempContentFixture() : SceneFixture(ConfigWithContent(content)) {}

  static engine::EngineConfig ConfigWithContent(const testing_support::TempFolder& folder) {
    engine::EngineConfig config = testing_support::TestConfig("");
    config.contentDir = folder.path();
    std::filesystem::create_directories(folder.path() + "/scenes");
    std::filesystem::create_directories(folder.path() + "/prefabs");
    return config;
  }
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(content.path() + "/" + relative, std::ios::binary) << text;
  }
  const std::string& contentDir() const { return content.path(); }
};

}  // namespace scene_test
