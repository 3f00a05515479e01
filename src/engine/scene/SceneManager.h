#pragma once
// Scene changes. A load destroys every object that does not survive scene loads and builds the
// new scene at the end of the frame in which it was asked for.

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneData.h"

namespace engine {

class Engine;

// A background scene load. Progress rises to 0.9 once the scene is read and holds there until
// allowSceneActivation is set; the scene is then built at the end of a frame and isDone is set.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // A scene made in code (tests, generated showcases); it wins over a file of the same name.
  void RegisterScene(std::string name, Builder builder);
  bool HasScene(std::string_view name) const;

  // Loads `name` at the end of this frame.
  void LoadScene(std::string_view name);
  // Reads `name` in the background; see AsyncOperation.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  // Loads right away, outside the frame loop (start-up, tests). False if the scene is unknown or broken.
  bool LoadNow(std::string_view name);

  const std::string& activeSceneName() const { return activeName_; }
  // Number of scene loads completed (tests and scripts wait on it).
  int loadCount() const { return loadCount_; }
  // Called after every scene has been built, with its name.
  void AddLoadedCallback(std::function<void(const std::string&)> callback);

  // End of frame: carries out a pending load.
  void ProcessPending();

 private:
  struct Pending {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;  // null for LoadScene
    std::future<std::shared_ptr<const SceneData>> reading;
    std::shared_ptr<const SceneData> data;
    bool ready = false;
  };
  std::shared_ptr<const SceneData> Read(const std::string& name) const;
  bool Switch(const std::string& name, const std::shared_ptr<const SceneData>& data);

  Engine& engine_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::vector<std::function<void(const std::string&)>> loadedCallbacks_;
  std::unique_ptr<Pending> pending_;
  std::string activeName_;
  int loadCount_ = 0;
};

}  // namespace engine
