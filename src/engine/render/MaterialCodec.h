#pragma once
// Scene-file form of material fields: a shared material by name, or one written in place that
// belongs to the renderer alone:
//
//   "materials": ["BusPaintRed",
//                 {"name": "StopSign", "shader": "Unlit", "color": [1, 1, 1, 1], "texture": "stop_sign",
//                  "textureOffset": [0, 0], "textureScale": [1, 1],
//                  "floats": {"_Shine": 0.8, "_DirtAmount": 0}}]
//
// Every key of the in-place form may be left out. An unknown name gives a warning and plain white
// (engine/render/MaterialLibrary.h). Fields are written back in the full form.

#include <memory>

#include "engine/core/FieldCodec.h"
#include "engine/render/Material.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<Material>> {
  static nlohmann::json Write(const std::shared_ptr<Material>& material);
  static std::shared_ptr<Material> Read(const nlohmann::json& j, const FieldContext& context);
};

}  // namespace engine
