/*
 * Maps names to shared materials, making and keeping a plain one when Get is asked for a name it
 * lacks.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/platform/Log.h"

namespace engine {

MaterialLibrary::MaterialLibrary(Log& log) : log_(log) {}

void MaterialLibrary::Add(std::shared_ptr<Material> material) {
  if (!material) return;
  // std::move is only a cast here; the pointer is taken by the assignment itself, after the name
  // has been read as the key.
  materials_[material->name] = std::move(material);
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) const {
  auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : it->second;
}

std::shared_ptr<Material> MaterialLibrary::Get(std::string_view name) {
  if (auto found = Find(name)) return found;
  log_.Warning("no material '" + std::string(name) + "'; plain white stands in");
  auto material = std::make_shared<Material>(std::string(name));
  materials_.emplace(material->name, material);
  return material;
}

}  // namespace engine
