#pragma once
// What every drawn thing shares (meshes, lines): its materials, whether it casts and receives
// shadows, and its enabled flag (a disabled renderer is not drawn; its object still runs).

#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Registry;
template <class T>
class TypeBuilder;

class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);  // a copy shares the materials but not this renderer's own copy

  // Drawn in order, one per part of the mesh. Shared with other renderers until material() makes
  // the first one this renderer's own.
  std::vector<std::shared_ptr<Material>> materials;
  bool castShadows = true;
  bool receiveShadows = true;

  // The first material, made this renderer's own on first use so that changing it (a dirty bus, a
  // highlighted prop) leaves the shared one and every other renderer alone. Made white if none.
  Material& material();
  // Gives this renderer `own` as its first material, not copied again by material().
  void SetMaterial(std::shared_ptr<Material> own);
  // The first material as shared; changing it changes every renderer that uses it.
  const std::shared_ptr<Material>& sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> shared);

  // The fields every renderer shares, for the registration of each renderer type.
  template <std::derived_from<Renderer> T>
  static TypeBuilder<T>& Fields(TypeBuilder<T>& type) {
    using MaterialList = std::vector<std::shared_ptr<Material>>;
    return type.template Field<MaterialList>("materials", &T::materials)
        .template Field<bool>("castShadows", &T::castShadows)
        .template Field<bool>("receiveShadows", &T::receiveShadows);
  }

 private:
  std::shared_ptr<Material> own_;  // the copy material() made, while it is still the first material
};

}  // namespace engine
