#pragma once
// Shared materials by name (bus paints, road surfaces, glass). The game makes them in code; scene
// fields name them. Reached as engine.assets().materials().

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

class Log;

class MaterialLibrary {
 public:
  explicit MaterialLibrary(Log& log);
  MaterialLibrary(const MaterialLibrary&) = delete;
  MaterialLibrary& operator=(const MaterialLibrary&) = delete;

  // Replaces any earlier material of the same name.
  void Add(std::shared_ptr<Material> material);
  // nullptr when there is none.
  std::shared_ptr<Material> Find(std::string_view name) const;
  // As Find, but a missing name gives a warning (once) and a plain white material of that name.
  std::shared_ptr<Material> Get(std::string_view name);

 private:
  Log& log_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
};

}  // namespace engine
