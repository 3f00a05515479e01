#pragma once
// Animation clips and animator controllers by name. The game builds them in code at start-up and
// registers them here; scene fields and Animator states name them. Reached as
// engine.assets().animations().

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

class Log;

class AnimationLibrary {
 public:
  explicit AnimationLibrary(Log& log);
  AnimationLibrary(const AnimationLibrary&) = delete;
  AnimationLibrary& operator=(const AnimationLibrary&) = delete;

  // Replace any earlier entry of the same name. A controller's design mistakes are logged.
  void Add(std::shared_ptr<AnimationClip> clip);
  void Add(std::shared_ptr<AnimatorController> controller);

  // nullptr when there is none.
  std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
  std::shared_ptr<AnimatorController> FindController(std::string_view name) const;

  // As Find, but a missing name gives a warning (once per name) and an empty stand-in (a clip of
  // 1 s with no tracks, a controller with no states), so a level still runs.
  std::shared_ptr<AnimationClip> GetClip(std::string_view name);
  std::shared_ptr<AnimatorController> GetController(std::string_view name);

 private:
  Log& log_;
  std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<AnimatorController>, std::less<>> controllers_;
};

}  // namespace engine
