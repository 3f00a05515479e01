#pragma once
// Reads scene and prefab files (JSON under content/) and builds their objects. All objects are
// made first, then references by object path are resolved; every problem is reported with the
// file, the object path and the field, and never crashes the game. The file format, path rules and
// limits are on docs/scene-format.md.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneData.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

struct LoadError {
  std::string file;
  std::string place;  // object path and field, or a JSON position
  std::string message;
  std::string ToString() const;
};

class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine);

  // content/scenes/<name>.json, checked against the registry. Null with `errors` on failure.
  std::shared_ptr<const SceneData> PrepareScene(std::string_view name, std::vector<LoadError>& errors) const;
  // content/prefabs/<name>.json.
  std::shared_ptr<const SceneData> PreparePrefab(std::string_view name, std::vector<LoadError>& errors) const;
  // Parses JSON text directly (tests, fuzzing); `file` names it in errors.
  std::shared_ptr<const SceneData> PrepareText(std::string_view file, std::string_view text,
                                               std::vector<LoadError>& errors) const;

  // Builds every root object of `data` under `parent` (the scene root when null). On any error
  // nothing is left behind and false is returned. Value fields are decoded here (assets need the
  // main thread), so a wrong value is reported by Build; everything else is found by Prepare.
  bool Build(const SceneData& data, Transform* parent, std::vector<LoadError>& errors,
             std::vector<GameObject*>* roots = nullptr) const;
  // Builds a prefab; its root is named "<name>(Clone)" (the last part of the name) as a copy made in
  // play. Main thread only; each prefab file is read once and kept.
  GameObject* InstantiatePrefab(std::string_view name, Transform* parent, std::vector<LoadError>& errors) const;

  // True if `name` is a plain content name (letters, digits, '_', '-', '.', '/' between parts) that
  // cannot leave content/.
  static bool IsSafeContentName(std::string_view name);

 private:
  std::shared_ptr<const SceneData> Prepare(std::shared_ptr<SceneData> data, nlohmann::ordered_json document,
                                           bool prefab, std::vector<LoadError>& errors) const;

  Engine& engine_;
  mutable std::map<std::string, std::shared_ptr<const SceneData>, std::less<>> prefabCache_;
};

}  // namespace engine
