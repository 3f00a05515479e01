/*
 * Turns scene and prefab JSON into checked plans and makes objects from those plans. The Prepare
 * calls load or parse a document, let the planner fill a ScenePlan, have its references resolved,
 * and return data only when no problem was recorded. Build passes the plan to a SceneBuilder.
 * InstantiatePrefab joins both stages and keeps prepared prefabs in prefabCache_, the one member
 * the const methods change. PrepareScene does not touch that cache, which matters because
 * SceneManager also calls it from a worker thread.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/Engine.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/LoadErrorSink.h"
#include "engine/scene/ReferenceResolver.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/ScenePlan.h"
#include "engine/scene/ScenePlanner.h"

namespace engine {

namespace {

// A document holding {"root": ...} and no "objects" is a prefab; anything else is read as a scene.
bool IsPrefabDocument(const nlohmann::ordered_json& document) {
  // With both keys present the document goes to the scene reader, which reports "root" as an
  // unknown key.
  return document.is_object() && document.contains("root") && !document.contains("objects");
}

// "vehicles/Bus" -> "Bus".
std::string LastPart(std::string_view name) {
  const size_t slash = name.rfind('/');
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

}  // namespace

// An empty place gives "file: message", otherwise the result is "file at place: message".
std::string LoadError::ToString() const { return file + (place.empty() ? "" : " at " + place) + ": " + message; }

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}

// Checks the parts between slashes one after another. For "a/b" they start at 0 and 2; after the
// last part start becomes 4, past the size of 3, and the loop ends. "a//b" fails on its empty
// part.
bool SceneLoader::IsSafeContentName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  size_t start = 0;
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      // Backslash, colon and bytes outside ASCII fail this test, so neither a drive letter nor a
      // second kind of separator gets through.
      const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.' || c == ' ';
      if (!ok) return false;
    }
    start = end + 1;
  }
  return true;
}

std::shared_ptr<const SceneData> SceneLoader::Prepare(std::shared_ptr<SceneData> data, nlohmann::ordered_json document,
                                                      bool prefab, std::vector<LoadError>& errors) const {
  LoadErrorSink sink(errors);
  const ContentFiles files(engine_.config().contentDir);
  auto plan = std::make_shared<ScenePlan>();
  ScenePlanner planner(engine_.registry(), files, sink, *plan);
  if (prefab)
    planner.ReadPrefab(data->name, data->file, document);
  else
    planner.ReadScene(data->file, document);
  // References are checked even after other problems, so that one pass lists them all.
  if (!sink.full()) ReferenceResolver(engine_.registry(), sink, *plan).ResolveAll();
  if (sink.count() > 0) return nullptr;
  // The planner and the resolver work before this move, because the planner reads the document by
  // reference.
  data->root = std::move(document);
  data->plan = std::move(plan);
  return data;
}

std::shared_ptr<const SceneData> SceneLoader::PrepareScene(std::string_view name,
                                                           std::vector<LoadError>& errors) const {
  LoadErrorSink sink(errors);
  auto data = std::make_shared<SceneData>();
  data->name = std::string(name);
  nlohmann::ordered_json document;
  if (!ContentFiles(engine_.config().contentDir).Load("scenes", name, data->file, document, sink)) return nullptr;
  return Prepare(std::move(data), std::move(document), false, errors);
}

std::shared_ptr<const SceneData> SceneLoader::PreparePrefab(std::string_view name,
                                                            std::vector<LoadError>& errors) const {
  LoadErrorSink sink(errors);
  auto data = std::make_shared<SceneData>();
  data->name = std::string(name);
  nlohmann::ordered_json document;
  if (!ContentFiles(engine_.config().contentDir).Load("prefabs", name, data->file, document, sink)) return nullptr;
  return Prepare(std::move(data), std::move(document), true, errors);
}

std::shared_ptr<const SceneData> SceneLoader::PrepareText(std::string_view file, std::string_view text,
                                                          std::vector<LoadError>& errors) const {
  LoadErrorSink sink(errors);
  auto data = std::make_shared<SceneData>();
  data->name = std::string(file);
  data->file = std::string(file);
  nlohmann::ordered_json document;
  if (!ContentFiles::Parse(file, text, document, sink)) return nullptr;
  const bool prefab = IsPrefabDocument(document);
  return Prepare(std::move(data), std::move(document), prefab, errors);
}

bool SceneLoader::Build(const SceneData& data, Transform* parent, std::vector<LoadError>& errors,
                        std::vector<GameObject*>* roots) const {
  LoadErrorSink sink(errors);
  if (data.plan != nullptr) return SceneBuilder(engine_, sink).Build(data.file, *data.plan, parent, roots);
  // A document that did not come through Prepare (made in code): read and check it first.
  auto prepared = Prepare(std::make_shared<SceneData>(SceneData{data.name, data.file, {}, nullptr}), data.root,
                          IsPrefabDocument(data.root), errors);
  // prepared owns the plan, so it must live until the builder has finished.
  return prepared != nullptr && SceneBuilder(engine_, sink).Build(prepared->file, *prepared->plan, parent, roots);
}

GameObject* SceneLoader::InstantiatePrefab(std::string_view name, Transform* parent,
                                           std::vector<LoadError>& errors) const {
  // A failed preparation is not stored, so the next call for that name reads the file again.
  auto cached = prefabCache_.find(name);
  if (cached == prefabCache_.end()) {
    auto data = PreparePrefab(name, errors);
    if (data == nullptr) return nullptr;
    cached = prefabCache_.emplace(std::string(name), std::move(data)).first;
  }
  // This reference outlives nested calls: an Awake run by Build may instantiate another prefab,
  // but std::map keeps its elements in place on insertion and no entry is ever erased.
  const SceneData& data = *cached->second;
  LoadErrorSink sink(errors);
  // "vehicles/Bus" gives "Bus(Clone)".
  const std::string rootName = LastPart(name) + "(Clone)";
  std::vector<GameObject*> roots;
  if (!SceneBuilder(engine_, sink).Build(data.file, *data.plan, parent, &roots, &rootName) || roots.empty())
    return nullptr;
  return roots.front();
}

}  // namespace engine
