// Feeds arbitrary bytes to the scene loader as a scene or prefab file. Whatever the file holds, the
// loader must not crash, and a build that fails must leave the World as it found it. What it builds
// is clicked, run for a frame and destroyed again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneTestComponents.h"
#include "support/TestEngine.h"

namespace {

struct Session {
  testing_support::TempFolder folder;
  std::unique_ptr<engine::Engine> engine;
  Session() {
    engine::EngineConfig config = testing_support::TestConfig(folder.path());
    config.logToFile = false;
    config.consoleLogLevel = engine::LogLevel::Off;
    engine = std::make_unique<engine::Engine>(config);
    scene_test::RegisterTestTypes(engine->registry());
  }
};

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static Session session;
  engine::Engine& e = *session.engine;
  e.log().ClearHistory();
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);

  std::vector<engine::LoadError> errors;
  auto data = e.loader().PrepareText("fuzz.json", text, errors);
  Check(data != nullptr || !errors.empty());
  if (data == nullptr) return 0;

  const size_t before = e.world().objectCount();
  std::vector<engine::GameObject*> roots;
  const bool built = e.loader().Build(*data, nullptr, errors, &roots);
  if (!built) {
    Check(!errors.empty());
    Check(e.world().objectCount() == before);
    return 0;
  }
  for (auto* button : e.world().FindObjectsOfType<scene_test::TestButton>(true)) button->onClick.Invoke(e);
  e.Frame(1.0f / 60.0f);
  e.world().DestroyScene();
  Check(e.world().objectCount() == 0);
  return 0;
}
