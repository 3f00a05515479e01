// Makes the navigation meshes of scenes at content-build time, so that a level reads its mesh
// instead of building it as it starts (docs/navigation.md):
//   busgame_navbake --content content --out build/generated CarrerMode
// writes <out>/navigation/<storedMesh>.navmesh for every NavMeshSurface of each scene that names
// a stored mesh. Exits 1 with the reason when a scene or a mesh fails.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLibrary.h"

int main(int argc, char** argv) {
  std::string content = "content";
  std::string out;
  std::vector<std::string> scenes;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--content" && i + 1 < argc) {
      content = argv[++i];
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      scenes.push_back(arg);
    }
  }
  if (out.empty() || scenes.empty()) {
    std::cerr << "usage: busgame_navbake [--content DIR] --out GENERATED_DIR SCENE...\n";
    return 2;
  }
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "busgame-navbake";
  for (const std::string& scene : scenes) {
    engine::EngineConfig config;
    config.contentDir = content;
    config.dataDir = data.string();
    config.logToFile = false;
    config.consoleLogLevel = engine::LogLevel::Error;  // the scene's sounds are not needed here
    engine::Engine engine(config);
    game::RegisterGameComponents(engine.registry());
    game::StartGame(engine);
    // Built, not run: the roads make their ribbons as they wake, and nothing has started.
    if (!engine.scenes().LoadNow(scene)) {
      std::cerr << "busgame_navbake: the scene '" << scene << "' did not load\n";
      game::StopGame(engine);
      return 1;
    }
    int stored = 0;
    for (engine::NavMeshSurface* surface : engine.world().FindObjectsOfType<engine::NavMeshSurface>(true)) {
      if (surface->storedMesh.empty()) continue;
      const std::string path = out + "/navigation/" + surface->storedMesh + ".navmesh";
      if (std::string error = surface->BuildAndStore(path); !error.empty()) {
        std::cerr << "busgame_navbake: " << scene << ", '" << surface->gameObject().name() << "': " << error << "\n";
        game::StopGame(engine);
        return 1;
      }
      std::cout << "busgame_navbake: " << path << ": " << surface->navMesh().polygonCount() << " polygons in "
                << surface->navMesh().tileCount() << " tiles\n";
      ++stored;
    }
    game::StopGame(engine);
    if (stored == 0) {
      std::cerr << "busgame_navbake: " << scene << " has no navigation surface naming a stored mesh\n";
      return 1;
    }
  }
  return 0;
}
