#include "engine/render/gl/GlScenePass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlFrustum.h"
#include "engine/render/gl/GlLinePass.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlParticlePass.h"
#include "engine/render/gl/GlSceneShaders.h"
#include "engine/render/gl/GlSceneTextureCache.h"
#include "engine/render/gl/GlShadowMap.h"

namespace engine::gl {

namespace {

// Metres from the camera that sun shadows reach. Beyond about 80 m a shadow is a few pixels at
// 720 lines, and a nearer reach gives the same detail from a quarter of the map.
constexpr float kShadowDistance = 80.0f;
constexpr float kShadowFade = 15.0f;              // metres over which they fade out before that
constexpr float kShadowLength = 60.0f;            // metres: the longest shadow looked for from outside the view
constexpr std::uint64_t kKeepUnusedFrames = 300;  // GPU copies outlive their last draw by this
const glm::vec4 kDefaultOutline{1.0f, 0.85f, 0.1f, 1.0f};
constexpr float kFogStartShare = 0.5f;  // of a shortened draw distance, where its fog begins

// The world's look for this frame, from its environment or the default countryside.
struct Look {
  glm::vec3 skyTop, skyHorizon, ground, fog, ambient;
  float fogStart = 0.0f, fogEnd = 1.0f;
};

// A draw distance shorter than the fog's end pulls the fog in with it, so the world fades out
// before the far clip instead of being cut off there.
Look LookOf(const Environment* environment, float drawDistance) {
  static const Environment kDefaultLook;
  const Environment& e = environment != nullptr ? *environment : kDefaultLook;
  Look look;
  look.skyTop = glm::vec3(e.skyTopColor);
  look.skyHorizon = glm::vec3(e.skyHorizonColor);
  look.ground = glm::vec3(e.groundColor);
  look.fog = glm::vec3(e.fogColor);
  look.ambient = glm::vec3(e.ambientColor);
  look.fogStart = e.fogStart;
  look.fogEnd = std::max(e.fogEnd, e.fogStart + 0.01f);
  if (drawDistance > 0.0f && drawDistance < look.fogEnd) {
    look.fogEnd = drawDistance;
    look.fogStart = std::min(look.fogStart, drawDistance * kFogStartShare);
  }
  return look;
}

// `projection` (a camera's, OpenGL clip depth -1..1) with its far plane moved to `farPlane`.
void MoveFarPlane(glm::mat4& projection, bool orthographic, float nearPlane, float farPlane) {
  const float depth = farPlane - nearPlane;
  if (depth <= 0.0f) return;
  if (orthographic) {
    projection[2][2] = -2.0f / depth;
    projection[3][2] = -(farPlane + nearPlane) / depth;
  } else {
    projection[2][2] = -(farPlane + nearPlane) / depth;
    projection[3][2] = -2.0f * farPlane * nearPlane / depth;
  }
}

// The sun: the first enabled directional light.
struct Sun {
  glm::vec3 towards{0.0f, 1.0f, 0.0f};  // unit, from surfaces to the sun
  glm::vec3 color{0.0f};                // colour * intensity; black without a sun
  bool shadows = false;
  bool soft = false;
  float strength = 0.0f;
};

Sun SunOf(const std::vector<const Light*>& lights) {
  Sun sun;
  for (const Light* light : lights) {
    if (light == nullptr || light->type != LightType::Directional) continue;
    sun.towards = -glm::normalize(light->transform().forward());
    sun.color = glm::vec3(light->color) * light->intensity;
    sun.shadows = light->shadows != LightShadows::None && light->shadowStrength > 0.0f;
    sun.soft = light->shadows == LightShadows::Soft;
    sun.strength = std::clamp(light->shadowStrength, 0.0f, 1.0f);
    break;
  }
  return sun;
}

// One mesh renderer as drawn this frame: everything the draw needs, read once.
struct SurfaceDraw {
  const GlMesh* mesh = nullptr;
  const Material* material = nullptr;  // for grouping; null draws white
  GLuint texture = 0;
  GlSurfaceKind kind = GlSurfaceKind::Standard;
  unsigned features = 0;   // surface_feature bits, shadows left out (they are the camera's)
  unsigned program = 0;    // the features drawn with for the current camera
  GlInstance instance{};   // its matrices, as the instanced draw takes them
  glm::vec3 centre{0.0f};  // world bounding sphere, metres
  float radius = 0.0f;
  glm::vec4 color{1.0f};
  glm::vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};
  float shine = 0.0f;
  float dirt = 0.0f;
  glm::vec4 highlight{0.0f};  // rgb and 1 when highlighted, before pulsing
  bool cast = true;
  bool receive = true;
  bool mirrored = false;
  float distance = 0.0f;  // to the current camera, for sorting glass
  int band = 0;           // how far its far side is from the current camera: 0 near, 1 middle, 2 far
};

GlSurfaceKind KindOf(const Material* material) {
  if (material == nullptr) return GlSurfaceKind::Standard;
  if (material->shader == "Unlit") return GlSurfaceKind::Unlit;
  if (material->shader == "Glass") return GlSurfaceKind::Glass;
  return GlSurfaceKind::Standard;
}

// The part of the framebuffer a camera draws on, pixels.
struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;
};

Viewport ViewportOf(const Camera& camera, int width, int height) {
  const glm::vec4 r = glm::clamp(camera.rect, glm::vec4(0.0f), glm::vec4(1.0f));
  Viewport v;
  v.x = static_cast<int>(std::lround(r.x * static_cast<float>(width)));
  v.y = static_cast<int>(std::lround(r.y * static_cast<float>(height)));
  const int right = static_cast<int>(std::lround(std::min(r.x + r.z, 1.0f) * static_cast<float>(width)));
  const int top = static_cast<int>(std::lround(std::min(r.y + r.w, 1.0f) * static_cast<float>(height)));
  v.width = right - v.x;
  v.height = top - v.y;
  return v;
}

// What every surface program needs from the camera being drawn, given to each program on its
// first use for that camera.
struct CameraUniforms {
  glm::mat4 viewProj{1.0f};
  glm::mat4 toMap{1.0f};
  glm::vec3 eye{0.0f};
  float normalOffset = 0.0f;
  std::uint64_t stamp = 0;
};

}  // namespace

struct GlScenePass::State {
  GlSceneShaders shaders;
  GlMeshCache meshes;
  GlSceneTextureCache textures;
  GlShadowMap shadowMap;
  GlLinePass lines;
  GlParticlePass particles;
  GLuint emptyVertexArray = 0;  // the sky makes its triangle from the vertex index
  bool ready = false;
  bool shadowsAvailable = false;
  bool sunShadows = true;  // this frame's: false leaves them out whatever the settings say
  std::uint64_t frame = 0;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  // Reused every frame.
  std::vector<SurfaceDraw> draws;
  std::vector<int> opaque;
  std::vector<int> glass;
  std::vector<int> casters;
  std::vector<GlInstance> instances;
  GLuint instanceBuffer = 0;  // streamed: the instances of one pass at a time
  CameraUniforms cameraUniforms;
  std::string error;  // of a surface program that would not build, reported once

  ~State() {
    if (emptyVertexArray != 0) glDeleteVertexArrays(1, &emptyVertexArray);
    if (instanceBuffer != 0) glDeleteBuffers(1, &instanceBuffer);
  }

  void Gather(const RenderFrame& frame);
  // Streams the instances of `order` into the instance buffer, in that order (left bound).
  void UploadInstances(const std::vector<int>& order);
  void DrawCamera(const RenderFrame& frame, const Camera& camera, const Look& look, const Sun& sun, int width,
                  int height, GLint target, GlFrameStats& stats);
  // `farPlane`: the camera's, or the nearer draw distance.
  bool RenderShadows(const Camera& camera, const glm::mat4& view, float aspect, float farPlane, const Sun& sun,
                     GLint target, GlFrameStats& stats);
  void SetCameraUniforms(GlSurfaceProgram& program, const Look& look, const Sun& sun);
  // `flipped`: the view mirrors (its matrix turns windings round), as the camera's does.
  void DrawSurfaces(const std::vector<int>& order, const Look& look, const Sun& sun, bool shadows, bool flipped,
                    GlFrameStats& stats);
  void DrawSky(const glm::mat4& viewProj, const Look& look, GlFrameStats& stats);
};

GlScenePass::GlScenePass() : state_(new State) {}
GlScenePass::~GlScenePass() { delete state_; }

bool GlScenePass::Init(std::string& error) {
  State& s = *state_;
  if (s.ready) return true;
  if (!s.shaders.Build(error)) return false;
  s.textures.Init();
  s.lines.Init();
  s.particles.Init();
  // Without a shadow map the world is still drawn, only without sun shadows.
  s.shadowsAvailable = s.shadowMap.Init();
  glGenVertexArrays(1, &s.emptyVertexArray);
  glGenBuffers(1, &s.instanceBuffer);
  s.ready = true;
  return true;
}

void GlScenePass::State::Gather(const RenderFrame& frame) {
  draws.clear();
  for (const MeshDraw& item : frame.meshes) {
    if (item.renderer == nullptr) continue;
    const GlMesh* mesh = meshes.Get(item.renderer->mesh, this->frame);
    if (mesh == nullptr) continue;
    SurfaceDraw d;
    d.mesh = mesh;
    d.material = item.renderer->materials.empty() ? nullptr : item.renderer->materials.front().get();
    d.kind = KindOf(d.material);
    const glm::mat3 linear(item.localToWorld);
    const glm::mat3 normal = glm::inverseTranspose(linear);
    std::copy_n(glm::value_ptr(item.localToWorld), 16, d.instance.model);
    std::copy_n(glm::value_ptr(normal), 9, d.instance.normal);
    d.mirrored = glm::determinant(linear) < 0.0f;
    d.centre = glm::vec3(item.localToWorld * glm::vec4(mesh->centre, 1.0f));
    const float scale = std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
    d.radius = mesh->radius * scale;
    d.cast = item.renderer->castShadows && d.kind != GlSurfaceKind::Glass;  // glass lets the sun through
    d.receive = item.renderer->receiveShadows;
    if (const Material* m = d.material) {
      d.color = m->color;
      d.uvTransform = glm::vec4(m->mainTextureScale, m->mainTextureOffset);
      d.texture = textures.Get(m->mainTexture, this->frame);
      d.shine = std::clamp(m->GetFloat("_Shine"), 0.0f, 1.0f);
      d.dirt = std::clamp(m->GetFloat("_DirtAmount"), 0.0f, 1.0f);
      if (m->GetFloat("_Outline") > 0.0f) {
        const glm::vec4 outline =
            m->colors().count("_OutlineColor") > 0 ? m->GetColor("_OutlineColor") : kDefaultOutline;
        d.highlight = glm::vec4(glm::vec3(outline), 1.0f);
      }
    } else {
      d.texture = textures.white();
    }
    using namespace surface_feature;
    d.features = static_cast<unsigned>(d.kind) | (d.texture != textures.white() ? kTexture : 0u) |
                 (d.shine > 0.0f ? kShine : 0u) | (d.dirt > 0.0f ? kDirt : 0u) |
                 (d.highlight.a > 0.0f ? kHighlight : 0u);
    draws.push_back(d);
  }
}

void GlScenePass::Draw(const RenderFrame& frame, int width, int height, GlFrameStats& stats, bool sunShadows) {
  State& s = *state_;
  if (!s.ready || width <= 0 || height <= 0) return;
  ++s.frame;
  s.sunShadows = sunShadows;
  GLint target = 0;  // the framebuffer the backend bound for us; the shadow pass borrows another
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  if (frame.cameras.empty()) {
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  s.Gather(frame);
  const Look look = LookOf(frame.environment, frame.settings.drawDistance);
  const Sun sun = SunOf(frame.lights);
  // A quality setting that changed the map's size gets a new map before it is drawn into.
  const int mapSize = frame.settings.shadowMapSize;
  if (mapSize > 0 && s.shadowsAvailable && s.shadowMap.size() != mapSize)
    s.shadowsAvailable = s.shadowMap.Init(mapSize);
  for (const Camera* camera : frame.cameras)
    if (camera != nullptr) s.DrawCamera(frame, *camera, look, sun, width, height, target, stats);

  // Leave GL as the UI pass expects to find it.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
  glUseProgram(0);
  glActiveTexture(GL_TEXTURE0);
  s.meshes.Sweep(s.frame, kKeepUnusedFrames);
  s.textures.Sweep(s.frame, kKeepUnusedFrames);
}

void GlScenePass::State::DrawCamera(const RenderFrame& frame, const Camera& camera, const Look& look, const Sun& sun,
                                    int width, int height, GLint target, GlFrameStats& stats) {
  const Viewport vp = ViewportOf(camera, width, height);
  if (vp.width <= 0 || vp.height <= 0) return;
  const float aspect = static_cast<float>(vp.width) / static_cast<float>(vp.height);
  const glm::mat4 view = camera.worldToCameraMatrix();
  glm::mat4 projection = camera.projectionMatrix();
  const float drawDistance = frame.settings.drawDistance;
  const bool nearer = drawDistance > camera.nearClipPlane && drawDistance < camera.farClipPlane;
  const float farPlane = nearer ? drawDistance : camera.farClipPlane;
  if (nearer) MoveFarPlane(projection, camera.orthographic, camera.nearClipPlane, farPlane);
  // The camera's lens is set for the device's screen; the framebuffer may differ (tests, resizes).
  projection[0][0] *= camera.aspect() / aspect;
  const glm::mat4 viewProj = projection * view;
  const glm::vec3 eye = camera.transform().position();
  // The camera's view flips Z (it looks along +Z in the world), which turns every winding round.
  const bool flipped = glm::determinant(glm::mat3(view)) < 0.0f;

  // A small view (a minimap, a mirror) is not worth a second shadow pass on a software rasteriser.
  const bool bigView = vp.width * vp.height * 5 >= width * height;
  const bool shadows = sun.shadows && sunShadows && frame.settings.shadowMapSize > 0 && shadowsAvailable && bigView &&
                       RenderShadows(camera, view, aspect, farPlane, sun, target, stats);

  glViewport(vp.x, vp.y, vp.width, vp.height);
  glScissor(vp.x, vp.y, vp.width, vp.height);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
      glClearColor(look.fog.r, look.fog.g, look.fog.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::SolidColor:
      glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b,
                   camera.backgroundColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }

  const GlFrustum frustum(viewProj);
  // The angle of half a pixel seen from the camera: radius / distance below it is sub-pixel.
  const float pixelAngle =
      camera.orthographic ? 0.0f : std::tan(glm::radians(camera.fieldOfView) * 0.5f) / static_cast<float>(vp.height);
  const unsigned shadowBits =
      shadows ? surface_feature::kShadows | (sun.soft ? surface_feature::kSoftShadows : 0u) : 0u;
  opaque.clear();
  glass.clear();
  for (int i = 0; i < static_cast<int>(draws.size()); ++i) {
    SurfaceDraw& d = draws[static_cast<size_t>(i)];
    if (!frustum.Sees(d.centre, d.radius)) continue;
    d.distance = glm::length(d.centre - eye);
    // Wholly inside the fog, or under about a pixel across: nothing would show.
    if (d.distance - d.radius > look.fogEnd || d.radius < d.distance * pixelAngle) continue;
    const float farSide = d.distance + d.radius;
    d.band = farSide < 40.0f ? 0 : farSide < 150.0f ? 1 : 2;
    d.program = GlSceneShaders::Normalise(d.features | (d.receive ? shadowBits : 0u));
    (d.kind == GlSurfaceKind::Glass ? glass : opaque).push_back(i);
  }
  // Opaques grouped by program, roughly near to far (a software rasteriser then shades far less
  // that is later hidden), then by material, texture and mesh to change as little as possible.
  std::sort(opaque.begin(), opaque.end(), [&](int a, int b) {
    const SurfaceDraw& x = draws[static_cast<size_t>(a)];
    const SurfaceDraw& y = draws[static_cast<size_t>(b)];
    if (x.program != y.program) return x.program < y.program;
    if (x.band != y.band) return x.band < y.band;
    if (x.material != y.material) return std::less<const Material*>()(x.material, y.material);
    if (x.texture != y.texture) return x.texture < y.texture;
    return std::less<const GlMesh*>()(x.mesh, y.mesh);
  });
  // Glass from the back to the front, so that panes behind show through those in front.
  std::sort(glass.begin(), glass.end(), [&](int a, int b) {
    return draws[static_cast<size_t>(a)].distance > draws[static_cast<size_t>(b)].distance;
  });

  cameraUniforms.viewProj = viewProj;
  cameraUniforms.toMap = shadows ? shadowMap.worldToMap() : glm::mat4(1.0f);
  cameraUniforms.eye = eye;
  cameraUniforms.normalOffset = shadows ? shadowMap.texelWorldSize() * 0.75f : 0.0f;
  ++cameraUniforms.stamp;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap.texture());
  glActiveTexture(GL_TEXTURE0);
  DrawSurfaces(opaque, look, sun, shadows, flipped, stats);

  // The sky last among the opaque things: it only fills what nothing covered.
  if (camera.clearFlags == CameraClearFlags::Skybox) DrawSky(viewProj, look, stats);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  if (!frame.lines.empty() || !frame.particles.empty()) {
    shaders.line.Use();
    glUniformMatrix4fv(shaders.lineViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(shaders.lineCameraPos, 1, glm::value_ptr(eye));
    glUniform3fv(shaders.lineFogColor, 1, glm::value_ptr(look.fog));
    glUniform2f(shaders.lineFogRange, look.fogStart, 1.0f / (look.fogEnd - look.fogStart));
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    if (!frame.lines.empty()) stats.drawCalls += lines.Draw(frame.lines, eye);
    glDisable(GL_POLYGON_OFFSET_FILL);
    stats.drawCalls += particles.Draw(frame.particles, eye);
    glEnable(GL_CULL_FACE);
  }
  DrawSurfaces(glass, look, sun, shadows, flipped, stats);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

bool GlScenePass::State::RenderShadows(const Camera& camera, const glm::mat4& view, float aspect, float farPlane,
                                       const Sun& sun, GLint target, GlFrameStats& stats) {
  GlShadowView fit;
  const glm::mat4 cameraToWorld = glm::inverse(view);
  fit.position = glm::vec3(cameraToWorld[3]);
  fit.forward = glm::normalize(-glm::vec3(cameraToWorld[2]));  // camera space looks down -Z
  fit.orthographic = camera.orthographic;
  fit.tanHalfFov = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  fit.aspect = aspect;
  fit.orthographicSize = camera.orthographicSize;
  fit.nearPlane = camera.nearClipPlane;
  fit.farPlane = std::min(farPlane, kShadowDistance);
  shadowMap.Fit(fit, -sun.towards);

  shadowMap.Begin();
  shaders.shadow.Use();
  glUniformMatrix4fv(shaders.shadowViewProj, 1, GL_FALSE, glm::value_ptr(shadowMap.lightViewProj()));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Only the faces turned away from the sun go into the map: the lit faces then never compare
  // against themselves (no acne), and closed low-poly shapes still shadow from their contact line.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.0f, 2.0f);
  // Something far bigger than the shadowed area (the ground, a terrain tile) could only shade what
  // lies under it, yet would fill the whole map: on a software rasteriser that is most of the pass.
  const float largest = 2.0f * shadowMap.radius();
  // A caster counts if it, or the shadow it throws, can be in the shadowed part of the view.
  const glm::mat4 nearView =
      camera.orthographic
          ? glm::ortho(-camera.orthographicSize * aspect, camera.orthographicSize * aspect, -camera.orthographicSize,
                       camera.orthographicSize, camera.nearClipPlane, fit.farPlane)
          : glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane,
                             std::max(fit.farPlane, camera.nearClipPlane + 0.01f));
  const GlFrustum shadowed(nearView * view);
  const glm::vec3 along = -sun.towards * kShadowLength;
  casters.clear();
  for (int i = 0; i < static_cast<int>(draws.size()); ++i) {
    const SurfaceDraw& d = draws[static_cast<size_t>(i)];
    if (d.cast && d.radius <= largest && shadowed.SeesSwept(d.centre, d.centre + along, d.radius) &&
        shadowMap.Touches(d.centre, d.radius))
      casters.push_back(i);
  }
  // One instanced draw per mesh.
  std::sort(casters.begin(), casters.end(), [&](int a, int b) {
    const SurfaceDraw& x = draws[static_cast<size_t>(a)];
    const SurfaceDraw& y = draws[static_cast<size_t>(b)];
    if (x.mesh != y.mesh) return std::less<const GlMesh*>()(x.mesh, y.mesh);
    return x.mirrored < y.mirrored;
  });
  UploadInstances(casters);
  for (size_t run = 0; run < casters.size();) {
    const SurfaceDraw& d = draws[static_cast<size_t>(casters[run])];
    size_t end = run + 1;
    while (end < casters.size() && draws[static_cast<size_t>(casters[end])].mesh == d.mesh &&
           draws[static_cast<size_t>(casters[end])].mirrored == d.mirrored)
      ++end;
    glFrontFace(d.mirrored ? GL_CW : GL_CCW);
    glBindVertexArray(d.mesh->vertexArray);
    PointAtInstances(run * sizeof(GlInstance));
    DrawInstances(*d.mesh, static_cast<int>(end - run));
    ++stats.drawCalls;
    run = end;
  }
  glBindVertexArray(0);
  glFrontFace(GL_CCW);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glCullFace(GL_BACK);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  return true;
}

void GlScenePass::State::SetCameraUniforms(GlSurfaceProgram& program, const Look& look, const Sun& sun) {
  const GlSurfaceUniforms& u = program.uniforms;
  glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(cameraUniforms.viewProj));
  glUniform3fv(u.cameraPos, 1, glm::value_ptr(cameraUniforms.eye));
  glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(cameraUniforms.toMap));
  glUniform2f(u.shadowTexel, 1.0f / static_cast<float>(std::max(shadowMap.size(), 1)), sun.soft ? 1.0f : 0.0f);
  glUniform2f(u.shadowDistance, kShadowDistance, 1.0f / kShadowFade);
  glUniform1f(u.normalOffset, cameraUniforms.normalOffset);
  glUniform3fv(u.lightDir, 1, glm::value_ptr(sun.towards));
  glUniform3fv(u.lightColor, 1, glm::value_ptr(sun.color));
  glUniform3fv(u.ambient, 1, glm::value_ptr(look.ambient));
  glUniform3fv(u.fogColor, 1, glm::value_ptr(look.fog));
  glUniform2f(u.fogRange, look.fogStart, 1.0f / (look.fogEnd - look.fogStart));
  glUniform3fv(u.skyTop, 1, glm::value_ptr(look.skyTop));
  glUniform3fv(u.skyHorizon, 1, glm::value_ptr(look.skyHorizon));
  glUniform3fv(u.ground, 1, glm::value_ptr(look.ground));
  program.cameraStamp = cameraUniforms.stamp;
}

void GlScenePass::State::DrawSurfaces(const std::vector<int>& order, const Look& look, const Sun& sun, bool shadows,
                                      bool flipped, GlFrameStats& stats) {
  if (order.empty()) return;
  const float seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
  const float pulse = 0.75f + 0.25f * std::sin(seconds * 6.0f);  // highlighted props breathe
  const float shadowStrength = shadows ? sun.strength : 0.0f;
  unsigned current = ~0u;
  GlSurfaceProgram* program = nullptr;
  const Material* material = nullptr;
  GLuint texture = 0;
  UploadInstances(order);
  // Neighbours in `order` with the same program, material, texture and mesh go in one draw.
  const auto sameDraw = [](const SurfaceDraw& a, const SurfaceDraw& b) {
    return a.mesh == b.mesh && a.program == b.program && a.material == b.material && a.texture == b.texture &&
           a.mirrored == b.mirrored && a.color == b.color;
  };
  for (size_t run = 0; run < order.size();) {
    const SurfaceDraw& d = draws[static_cast<size_t>(order[run])];
    size_t end = run + 1;
    while (end < order.size() && sameDraw(draws[static_cast<size_t>(order[end])], d)) ++end;
    const size_t first = run;
    run = end;
    const bool newProgram = d.program != current;
    if (newProgram) {
      current = d.program;
      program = shaders.Surface(d.program, error);
      if (program != nullptr) {
        program->program.Use();
        if (program->cameraStamp != cameraUniforms.stamp) SetCameraUniforms(*program, look, sun);
      }
    }
    if (program == nullptr) continue;
    const GlSurfaceUniforms& u = program->uniforms;
    if (newProgram || d.material != material || d.material == nullptr) {
      material = d.material;
      glUniform4fv(u.color, 1, glm::value_ptr(d.color));
      glUniform4fv(u.uvTransform, 1, glm::value_ptr(d.uvTransform));
      glUniform1f(u.shine, d.shine);
      glUniform1f(u.dirt, d.dirt);
      glUniform4f(u.highlight, d.highlight.r, d.highlight.g, d.highlight.b, d.highlight.a * pulse);
      glUniform1f(u.shadowStrength, shadowStrength);
    }
    if (d.texture != texture) {
      texture = d.texture;
      glBindTexture(GL_TEXTURE_2D, texture);
    }
    glFrontFace(d.mirrored != flipped ? GL_CW : GL_CCW);
    const float height = d.mesh->maxY - d.mesh->minY;
    glUniform2f(u.heightRange, d.mesh->minY, height > 1e-4f ? 1.0f / height : 0.0f);
    glBindVertexArray(d.mesh->vertexArray);
    PointAtInstances(first * sizeof(GlInstance));
    const auto count = static_cast<GLsizei>(end - first);
    DrawInstances(*d.mesh, count);
    ++stats.drawCalls;
    stats.triangles += d.mesh->indexCount / 3 * count;
  }
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
}

void GlScenePass::State::UploadInstances(const std::vector<int>& order) {
  instances.clear();
  for (int index : order) instances.push_back(draws[static_cast<size_t>(index)].instance);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // A fresh store each pass, so the driver never waits for draws still reading the last one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(GlInstance)), instances.data(),
               GL_STREAM_DRAW);
}

void GlScenePass::State::DrawSky(const glm::mat4& viewProj, const Look& look, GlFrameStats& stats) {
  shaders.sky.Use();
  const glm::mat4 inverse = glm::inverse(viewProj);
  glUniformMatrix4fv(shaders.skyInvViewProj, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(shaders.skyTopColor, 1, glm::value_ptr(look.skyTop));
  glUniform3fv(shaders.skyHorizonColor, 1, glm::value_ptr(look.skyHorizon));
  glUniform3fv(shaders.skyGroundColor, 1, glm::value_ptr(look.ground));
  glUniform3fv(shaders.skyFogColor, 1, glm::value_ptr(look.fog));
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
