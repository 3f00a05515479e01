#include "engine/animation/AnimationLibrary.h"

#include "engine/platform/Log.h"

namespace engine {

AnimationLibrary::AnimationLibrary(Log& log) : log_(log) {}

void AnimationLibrary::Add(std::shared_ptr<AnimationClip> clip) {
  if (!clip) return;
  // Reading the name here is sound because std::move is only a cast; the pointer is emptied inside
  // the assignment, after the key is found.
  clips_[clip->name] = std::move(clip);
}

void AnimationLibrary::Add(std::shared_ptr<AnimatorController> controller) {
  if (!controller) return;
  // Problems are only warnings: the controller is registered all the same.
  for (const std::string& problem : controller->Problems())
    log_.Warning("animator controller '" + controller->name + "': " + problem);
  controllers_[controller->name] = std::move(controller);
}

std::shared_ptr<AnimationClip> AnimationLibrary::FindClip(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<AnimatorController> AnimationLibrary::FindController(std::string_view name) const {
  auto it = controllers_.find(name);
  return it == controllers_.end() ? nullptr : it->second;
}

std::shared_ptr<AnimationClip> AnimationLibrary::GetClip(std::string_view name) {
  if (auto found = FindClip(name)) return found;
  log_.Warning("no animation clip '" + std::string(name) + "'; an empty one stands in");
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::string(name);
  clips_.emplace(clip->name, clip);
  return clip;
}

std::shared_ptr<AnimatorController> AnimationLibrary::GetController(std::string_view name) {
  if (auto found = FindController(name)) return found;
  log_.Warning("no animator controller '" + std::string(name) + "'; an empty one stands in");
  auto controller = std::make_shared<AnimatorController>();
  controller->name = std::string(name);
  controllers_.emplace(controller->name, controller);
  return controller;
}

}  // namespace engine
