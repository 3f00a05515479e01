#include "engine/scene/SceneLoader.h"

#include "engine/core/Engine.h"

namespace engine {

std::string LoadError::ToString() const { return file + (place.empty() ? "" : " at " + place) + ": " + message; }

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}

bool SceneLoader::IsSafeContentName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  size_t start = 0;
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.' || c == ' ';
      if (!ok) return false;
    }
    start = end + 1;
  }
  return true;
}

std::shared_ptr<const SceneData> SceneLoader::PrepareScene(std::string_view name, std::vector<LoadError>& errors) const {
  errors.push_back({std::string(name), "", "scene files are not supported yet"});
  return nullptr;
}

std::shared_ptr<const SceneData> SceneLoader::PreparePrefab(std::string_view name, std::vector<LoadError>& errors) const {
  errors.push_back({std::string(name), "", "prefab files are not supported yet"});
  return nullptr;
}

std::shared_ptr<const SceneData> SceneLoader::PrepareText(std::string_view file, std::string_view,
                                                          std::vector<LoadError>& errors) const {
  errors.push_back({std::string(file), "", "scene files are not supported yet"});
  return nullptr;
}

bool SceneLoader::Build(const SceneData& data, Transform*, std::vector<LoadError>& errors,
                        std::vector<GameObject*>*) const {
  errors.push_back({data.file, "", "scene files are not supported yet"});
  return false;
}

GameObject* SceneLoader::InstantiatePrefab(std::string_view name, Transform*, std::vector<LoadError>& errors) const {
  errors.push_back({std::string(name), "", "prefab files are not supported yet"});
  return nullptr;
}

}  // namespace engine
