#pragma once
// Collects the problems found in a scene or prefab file: each reported once (a broken prefab placed
// fifty times is one problem), and no more than scene_limits::kMaxErrors of them.

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/SceneLoader.h"

namespace engine {

class LoadErrorSink {
 public:
  explicit LoadErrorSink(std::vector<LoadError>& out) : out_(out) {}

  void Add(std::string file, std::string place, std::string message);
  // Problems added through this sink (duplicates not counted).
  std::size_t count() const { return count_; }
  bool full() const;

 private:
  std::vector<LoadError>& out_;
  std::set<std::tuple<std::string, std::string, std::string>> seen_;
  std::size_t count_ = 0;
  bool truncated_ = false;
};

}  // namespace engine
