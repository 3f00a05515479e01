/*
 * Holds at most one requested scene change in pending_ and carries it out when ProcessPending
 * runs. A request is first read, on a worker for LoadSceneAsync, and then Switch replaces the
 * current scene through a registered builder or the loader. Because reading comes before
 * destruction, a file that cannot be read or checked leaves the current scene standing. LoadNow
 * takes the same two steps at once without using pending_.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() {
  // The worker runs Read on this object, so it must end before the members are destroyed.
  if (pending_ && pending_->reading.valid()) pending_->reading.wait();
}

void SceneManager::RegisterScene(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) const {
  if (builders_.count(name) != 0) return true;
  if (!SceneLoader::IsSafeContentName(name)) return false;
  std::vector<LoadError> errors;
  // This reads and checks the whole file, so a broken scene counts as absent; its errors are
  // dropped.
  return engine_.loader().PrepareScene(name, errors) != nullptr;
}

void SceneManager::AddLoadedCallback(std::function<void(const std::string&)> callback) {
  loadedCallbacks_.push_back(std::move(callback));
}

std::shared_ptr<const SceneData> SceneManager::Read(const std::string& name) const {
  std::vector<LoadError> errors;
  auto data = engine_.loader().PrepareScene(name, errors);
  for (const auto& e : errors) engine_.log().Error("scene '" + name + "' not loaded: " + e.ToString());
  return data;
}

void SceneManager::LoadScene(std::string_view name) {
  // A new request replaces the previous one, after waiting for any read still running for it.
  if (pending_ && pending_->reading.valid()) pending_->reading.wait();
  pending_ = std::make_unique<Pending>();
  pending_->name = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  LoadScene(name);
  auto operation = std::make_shared<AsyncOperation>();
  pending_->operation = operation;
  if (builders_.count(pending_->name) == 0) {
    // The file is read and checked on a worker; objects are only ever made on the main thread.
    pending_->reading = std::async(std::launch::async, [this, n = pending_->name] { return Read(n); });
  }
  return operation;
}

bool SceneManager::LoadNow(std::string_view name) {
  const std::string n(name);
  if (builders_.count(n) != 0) return Switch(n, nullptr);
  auto data = Read(n);
  return data != nullptr && Switch(n, data);
}

bool SceneManager::Switch(const std::string& name, const std::shared_ptr<const SceneData>& data) {
  engine_.world().DestroyScene();
  // Set before building, so code run by the build already sees the new name. If the build fails
  // the old scene is gone, and neither the count nor the callbacks run.
  activeName_ = name;
  if (auto it = builders_.find(name); it != builders_.end()) {
    it->second(engine_);
  } else {
    std::vector<LoadError> errors;
    if (!engine_.loader().Build(*data, nullptr, errors)) {
      for (const auto& e : errors) engine_.log().Error("scene '" + name + "' not built: " + e.ToString());
      return false;
    }
  }
  ++loadCount_;
  for (auto& callback : loadedCallbacks_) callback(name);
  return true;
}

void SceneManager::ProcessPending() {
  if (!pending_) return;
  Pending& p = *pending_;
  const bool isBuilder = builders_.count(p.name) != 0;
  if (!p.ready) {
    if (p.reading.valid()) {
      p.data = p.reading.get();  // a frame has passed; the read is awaited here so runs stay repeatable
    } else if (!isBuilder) {
      p.data = Read(p.name);
    }
    // The future's result can be taken only once; this flag keeps later frames from asking again
    // while activation is held back.
    p.ready = true;
    if (!isBuilder && p.data == nullptr) {
      if (p.operation) {
        p.operation->failed_ = true;
        p.operation->done_ = true;
      }
      pending_.reset();  // the current scene stays
      return;
    }
    if (p.operation) p.operation->progress_ = 0.9f;
  }
  if (p.operation && !p.operation->allowSceneActivation) return;  // holds at 0.9
  auto operation = p.operation;
  auto data = p.data;
  const std::string name = p.name;
  // Cleared before Switch, so a LoadScene call made during the build or by a callback becomes a
  // fresh request and is kept. The copies above are needed because this destroys p.
  pending_.reset();
  const bool ok = Switch(name, data);
  if (operation) {
    operation->progress_ = 1.0f;
    operation->done_ = true;
    operation->failed_ = !ok;
  }
}

}  // namespace engine
