#pragma once
// The programs of the 3D pass and their uniform locations, looked up once after linking so that
// drawing never searches by name. The surface programs share one source built three ways: lit
// ("Standard"), "Unlit" and "Glass".

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/gl/GlProgram.h"

namespace engine::gl {

// Where a surface program's uniforms are; -1 for one the variant does not use.
struct GlSurfaceUniforms {
  // Per draw.
  GLint uvTransform = -1;
  GLint heightRange = -1;
  GLint color = -1;
  GLint shine = -1;
  GLint dirt = -1;
  GLint highlight = -1;
  GLint shadowStrength = -1;
  // Per camera.
  GLint viewProj = -1;
  GLint cameraPos = -1;
  GLint shadowMatrix = -1;
  GLint shadowTexel = -1;
  GLint shadowDistance = -1;
  GLint normalOffset = -1;
  GLint lightDir = -1;
  GLint lightColor = -1;
  GLint ambient = -1;
  GLint fogColor = -1;
  GLint fogRange = -1;
  GLint skyTop = -1;
  GLint skyHorizon = -1;
  GLint ground = -1;
};

enum class GlSurfaceKind { Standard = 0, Unlit = 1, Glass = 2 };

// What a surface program does beyond its kind: each is compiled in only where it is used, since a
// software rasteriser pays for every instruction of a branch not taken.
namespace surface_feature {
inline constexpr unsigned kKindMask = 3;  // the GlSurfaceKind
inline constexpr unsigned kTexture = 1u << 2;
inline constexpr unsigned kShine = 1u << 3;
inline constexpr unsigned kDirt = 1u << 4;
inline constexpr unsigned kHighlight = 1u << 5;
inline constexpr unsigned kShadows = 1u << 6;
inline constexpr unsigned kSoftShadows = 1u << 7;
inline constexpr unsigned kCount = 1u << 8;
}  // namespace surface_feature

struct GlSurfaceProgram {
  GlProgram program;
  GlSurfaceUniforms uniforms;
  std::uint64_t cameraStamp = 0;  // the camera whose uniforms it holds
};

class GlSceneShaders {
 public:
  GlSceneShaders();
  ~GlSceneShaders();
  GlSceneShaders(const GlSceneShaders&) = delete;
  GlSceneShaders& operator=(const GlSceneShaders&) = delete;

  // Compiles and links the fixed programs and the plainest surface; false with the driver's log
  // in `error`.
  bool Build(std::string& error);
  // The surface program with `features` (surface_feature bits), built on first use; nullptr if
  // it does not compile (the error goes to `error` once).
  GlSurfaceProgram* Surface(unsigned features, std::string& error);
  // The bits that matter for `features`: an unlit surface has no shine or shadows, glass always
  // shines.
  static unsigned Normalise(unsigned features);

  // Depth only, for the sun's shadow map: uLightViewProj.
  GlProgram shadow;
  GLint shadowViewProj = -1;
  // The sky gradient over the whole view: uInvViewProj and the sky colours.
  GlProgram sky;
  GLint skyInvViewProj = -1;
  GLint skyTopColor = -1;
  GLint skyHorizonColor = -1;
  GLint skyGroundColor = -1;
  GLint skyFogColor = -1;
  // Unlit coloured ribbons with fog: uViewProj, uCameraPos, uFogColor, uFogRange.
  GlProgram line;
  GLint lineViewProj = -1;
  GLint lineCameraPos = -1;
  GLint lineFogColor = -1;
  GLint lineFogRange = -1;

 private:
  std::unique_ptr<GlSurfaceProgram> surfaces_[surface_feature::kCount];
  bool failed_[surface_feature::kCount] = {};
};

}  // namespace engine::gl
