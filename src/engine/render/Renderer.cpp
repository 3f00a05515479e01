/*
 * Keeps track of whether a renderer's first material is shared or its own: own_ names the private
 * copy, and material() copies only when the first slot holds something else.
 */
#include "engine/render/Renderer.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      materials(other.materials),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows) {}

Material& Renderer::material() {
  if (materials.empty()) materials.push_back(nullptr);
  // The second test catches a slot replaced directly through the public list, which leaves own_
  // pointing at a material no longer drawn.
  if (!own_ || materials.front() != own_) {
    const auto& shared = materials.front();
    own_ = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>("Default");
    if (shared) own_->name = shared->name + " (Instance)";
    materials.front() = own_;
  }
  return *own_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> own) {
  own_ = std::move(own);
  if (materials.empty())
    materials.push_back(own_);
  else
    materials.front() = own_;
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
  static const std::shared_ptr<Material> kNone;
  return materials.empty() ? kNone : materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> shared) {
  // Forgotten so that the next material() copies `shared` instead of editing it.
  own_ = nullptr;
  if (materials.empty())
    materials.push_back(std::move(shared));
  else
    materials.front() = std::move(shared);
}

}  // namespace engine
