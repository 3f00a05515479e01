#pragma once
// Reads a scene document {"objects": [...]} or a prefab document {"root": {...}} into a ScenePlan:
// checks every key, type name, field name and field form against the registry, expands prefab
// instances (reading their files) and applies the instances' overrides. Object paths are only
// recorded here; ReferenceResolver turns them into objects once every object is known. Runs on a
// worker thread: it reads files and the registry, never the World.

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/ScenePlan.h"

namespace engine {

class ContentFiles;
class LoadErrorSink;
class Registry;

class ScenePlanner {
 public:
  ScenePlanner(const Registry& registry, const ContentFiles& files, LoadErrorSink& errors, ScenePlan& plan)
      : registry_(registry), files_(files), errors_(errors), plan_(plan) {}

  void ReadScene(const std::string& file, const nlohmann::ordered_json& document);
  void ReadPrefab(const std::string& name, const std::string& file, const nlohmann::ordered_json& document);

 private:
  // Where the object being read was written, and where its paths start.
  struct FileScope {
    std::string file;
    int root = -1;                     // node its paths start from; -1: the scene's root objects
    std::vector<std::string> prefabs;  // prefabs being expanded, outermost first (cycle check)
  };
  struct PrefabFile {
    bool ok = false;
    std::string file;
    nlohmann::ordered_json document;
  };

  using Json = nlohmann::ordered_json;

  int ReadObject(const Json& j, int parent, const FileScope& scope, const std::string& parentPlace, int depth);
  int ReadInstance(const Json& j, int parent, const FileScope& scope, const std::string& place, int depth);
  int NewNode(int parent, const std::string& file, const std::string& place);
  void ReadPose(const Json& j, int node, const std::string& file, const std::string& place);
  void ReadComponents(const Json& list, int node, const FileScope& scope, const std::string& place);
  void ReadFields(const Json& fields, int node, size_t component, const FileScope& scope, const std::string& place);
  bool ReadField(const FieldInfo& info, const Json& value, PlanField& out);
  bool ReadActions(const Json& value, PlanField& out);
  void ReadOverrides(const Json& overrides, int instance, const FileScope& scope, const std::string& place);
  void ReadChildren(const Json& list, int node, const FileScope& scope, const std::string& place, int depth);
  const PrefabFile& Prefab(const std::string& name);
  bool CheckPrefab(const std::string& file, const nlohmann::ordered_json& document);
  void Error(const std::string& file, const std::string& place, std::string message);

  const Registry& registry_;
  const ContentFiles& files_;
  LoadErrorSink& errors_;
  ScenePlan& plan_;
  std::map<std::string, PrefabFile> prefabs_;
  bool tooMany_ = false;
};

}  // namespace engine
