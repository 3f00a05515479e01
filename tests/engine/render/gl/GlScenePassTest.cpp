#include "engine/render/gl/GlScenePass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/meshkit/Primitives.h"
#include "support/GlPicture.h"
#include "support/GlTestContext.h"
#include "support/TestEngine.h"

namespace {

using engine::Camera;
using engine::Light;
using engine::LightShadows;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;

constexpr int kWidth = 160;
constexpr int kHeight = 90;

// One drawn frame, read back: pixels addressed from the bottom-left like screen points.
struct Picture : testing_support::GlPicture {
  glm::vec3 At(int x, int y) const { return glm::vec3(Pixel(x, y)); }
  // The mean colour of a small square around a pixel, so one odd texel does not decide a test.
  glm::vec3 Around(int x, int y, int half = 2) const {
    glm::vec3 sum(0.0f);
    int count = 0;
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) {
        const int px = glm::clamp(x + dx, 0, width - 1);
        const int py = glm::clamp(y + dy, 0, height - 1);
        sum += At(px, py);
        ++count;
      }
    return sum / static_cast<float>(count);
  }
  glm::vec3 Centre() const { return Around(width / 2, height / 2); }
};

float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }
float Luminance(const glm::vec3& c) { return glm::dot(c, glm::vec3(0.299f, 0.587f, 0.114f)); }

// A small world drawn through the GL backend, its screen the size of the test context.
class GlScene {
 public:
  GlScene() {
    engine_->device().screenWidth = kWidth;
    engine_->device().screenHeight = kHeight;
    auto backend = std::make_unique<engine::gl::GlRenderBackend>();
    backend_ = backend.get();
    render_ = std::make_unique<engine::RenderSystem>(*engine_, std::move(backend));
  }

  engine::World& world() { return engine_->world(); }
  engine::Device& device() { return engine_->device(); }
  engine::gl::GlRenderBackend& backend() { return *backend_; }

  Camera& AddCamera(const glm::vec3& position, const glm::vec3& target, const char* name = "Camera") {
    engine::GameObject& o = world().CreateObject(name);
    o.transform().SetPosition(position);
    o.transform().LookAt(target);
    return o.AddComponent<Camera>();
  }
  // A sun shining along `direction`.
  Light& AddSun(const glm::vec3& direction, LightShadows shadows = LightShadows::Soft) {
    engine::GameObject& o = world().CreateObject("Sun");
    o.transform().LookAt(glm::normalize(direction));
    Light& light = o.AddComponent<Light>();
    light.shadows = shadows;
    light.color = glm::vec4(1.0f);
    return light;
  }
  MeshRenderer& AddBox(const glm::vec3& position, const glm::vec3& size, const glm::vec4& color,
                       const std::string& shader = "Standard") {
    engine::GameObject& o = world().CreateObject("Box");
    o.transform().SetPosition(position);
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(engine::meshkit::Box(size));
    auto material = std::make_shared<Material>("Test");
    material->color = color;
    material->shader = shader;
    r.SetMaterial(material);
    return r;
  }
  engine::Environment& AddEnvironment() { return world().CreateObject("Look").AddComponent<engine::Environment>(); }

  engine::RenderFrame Collect() { return render_->Collect(); }
  Picture Draw() { return Draw(Collect()); }
  Picture Draw(const engine::RenderFrame& frame) {
    backend_->Draw(frame);
    Picture p;
    EXPECT_TRUE(backend_->ReadPixels(p.rgba, p.width, p.height));
    return p;
  }

 private:
  testing_support::TestEngine engine_;
  engine::gl::GlRenderBackend* backend_ = nullptr;
  std::unique_ptr<engine::RenderSystem> render_;
};

// Where a world point lands in the picture.
glm::ivec2 PixelOf(const Camera& camera, const glm::vec3& world) {
  const glm::vec3 p = camera.WorldToScreenPoint(world);
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

const glm::vec3 kRed(0.9f, 0.1f, 0.08f);

TEST(GlScenePass, ARedCubeInFrontShowsRedAtTheCentreAndSkyAround) {
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  GlScene scene;
  ASSERT_TRUE(scene.backend().error().empty()) << scene.backend().error();
  scene.AddCamera({0, 1, -5}, {0, 1, 0});
  scene.AddBox({0, 1, 0}, {1, 1, 1}, glm::vec4(kRed, 1.0f), "Unlit");
  const Picture p = scene.Draw();
  EXPECT_LT(Distance(p.Centre(), kRed), 0.06f);
  const engine::Environment look;  // the default look, as there is no environment
  const glm::vec3 corner = p.Around(4, kHeight - 4);
  EXPECT_GT(corner.b, corner.r) << "the sky is blue above";
  EXPECT_LT(Distance(corner, glm::vec3(look.skyHorizonColor)), Distance(corner, kRed));
  EXPECT_EQ(scene.backend().stats().triangles, 12);
}

TEST(GlScenePass, TheViewTakesTheFramebuffersShapeNotTheDevices) {
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  GlScene scene;
  scene.AddCamera({0, 0, 0}, {0, 0, 1});
  // Halfway between the centre and the right edge of a 16:9 view, ten metres ahead.
  const float x = 0.5f * std::tan(glm::radians(30.0f)) * 16.0f / 9.0f * 10.0f;
  scene.AddBox({x, 0, 10}, {0.6f, 0.6f, 0.6f}, glm::vec4(kRed, 1.0f), "Unlit");
  engine::RenderFrame frame = scene.Collect();
  // The device reports a square screen (a rotation under way, say); the surface is still 16:9.
  scene.device().screenWidth = kHeight;
  frame.screenWidth = kWidth;
  frame.screenHeight = kHeight;
  const Picture p = scene.Draw(frame);
  EXPECT_LT(Distance(p.Around(kWidth * 3 / 4, kHeight / 2, 1), kRed), 0.06f);
}

TEST(GlScenePass, MeshesBehindTheCameraAreNotDrawn) {
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  GlScene scene;
  scene.AddCamera({0, 1, -5}, {0, 1, 0});
  scene.AddBox({0, 1, -20}, {1, 1, 1}, glm::vec4(kRed, 1.0f));
  scene.Draw();
  EXPECT_EQ(scene.backend().stats().triangles, 0);
}

struct SkyCase {
  const char* name;
  glm::vec3 target;  // where the camera at the origin looks
  glm::vec3 expected;
};

TEST(GlScenePass, TheSkyRunsFromItsTopColourDownToTheGround) {
  const glm::vec3 top(0.1f, 0.2f, 0.9f), horizon(0.9f, 0.8f, 0.4f), ground(0.2f, 0.6f, 0.1f);
  const SkyCase cases[] = {
      {"straight up", {0, 10, 0.01f}, top},
      {"just above the horizon", {0, 0.35f, 10}, horizon},
      {"down", {0, -10, 3}, ground},
  };
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  for (const SkyCase& c : cases) {
    GlScene scene;
    engine::Environment& look = scene.AddEnvironment();
    look.skyTopColor = glm::vec4(top, 1);
    look.skyHorizonColor = glm::vec4(horizon, 1);
    look.fogColor = glm::vec4(horizon, 1);
    look.groundColor = glm::vec4(ground, 1);
    scene.AddCamera({0, 0, 0}, c.target);
    EXPECT_LT(Distance(scene.Draw().Centre(), c.expected), 0.08f) << c.name;
  }
}

struct ShadowCase {
  LightShadows shadows;
  float strength;
  float minDarkening;  // how much darker the plane under the box must be than beside it, 0..1
  float maxDarkening;
};

TEST(GlScenePass, ABoxAboveAPlaneShadowsItOnlyUnderneathAndOnlyWithShadowsOn) {
  const ShadowCase cases[] = {
      {LightShadows::Soft, 1.0f, 0.3f, 1.0f},
      {LightShadows::Hard, 1.0f, 0.3f, 1.0f},
      {LightShadows::Soft, 0.4f, 0.08f, 0.3f},
      {LightShadows::None, 1.0f, -0.03f, 0.03f},
  };
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  for (const ShadowCase& c : cases) {
    GlScene scene;
    const Camera& camera = scene.AddCamera({0, 14, -14}, {0, 0, 0});
    Light& sun = scene.AddSun({0, -1, 0}, c.shadows);
    sun.shadowStrength = c.strength;
    scene.AddBox({0, -0.1f, 0}, {30, 0.2f, 30}, glm::vec4(0.8f, 0.8f, 0.8f, 1));
    scene.AddBox({0, 3, 0}, {2, 2, 2}, glm::vec4(0.9f, 0.2f, 0.2f, 1));
    const Picture p = scene.Draw();
    const glm::ivec2 under = PixelOf(camera, {0, 0, 0});
    const glm::ivec2 beside = PixelOf(camera, {5, 0, 0});
    const float lit = Luminance(p.Around(beside.x, beside.y, 1));
    const float shaded = Luminance(p.Around(under.x, under.y, 1));
    const float darkening = 1.0f - shaded / lit;
    EXPECT_GE(darkening, c.minDarkening) << "shadows " << static_cast<int>(c.shadows) << " strength " << c.strength;
    EXPECT_LE(darkening, c.maxDarkening) << "shadows " << static_cast<int>(c.shadows) << " strength " << c.strength;
  }
}

TEST(GlScenePass, TheQualityLevelDecidesOnShadowsAndHowFarTheViewReaches) {
  struct Case {
    const char* name;
    int level;
    bool shadowed;  // the box shadows the plane under it
    bool farShown;  // the box 300 m off shows through the fog
  };
  const Case cases[] = {
      {"low", 0, false, false},
      {"medium", 1, true, true},
      {"high", 2, true, true},
  };
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  for (const Case& c : cases) {
    GlScene scene;
    scene.device().qualityLevel = c.level;
    const Camera& camera = scene.AddCamera({0, 14, -14}, {0, 0, 0});
    scene.AddSun({0, -1, 0});
    scene.AddBox({0, -0.1f, 0}, {30, 0.2f, 30}, glm::vec4(0.8f, 0.8f, 0.8f, 1));
    scene.AddBox({0, 3, 0}, {2, 2, 2}, glm::vec4(0.9f, 0.2f, 0.2f, 1));
    const Picture p = scene.Draw();
    const glm::ivec2 under = PixelOf(camera, {0, 0, 0});
    const glm::ivec2 beside = PixelOf(camera, {5, 0, 0});
    const float darkening =
        1.0f - Luminance(p.Around(under.x, under.y, 1)) / Luminance(p.Around(beside.x, beside.y, 1));
    EXPECT_EQ(darkening > 0.3f, c.shadowed) << c.name << ": darkening " << darkening;

    // Straight ahead in a clear sky whose fog only starts at 500 m, the cameras reaching 1 km.
    GlScene far;
    far.device().qualityLevel = c.level;
    engine::Environment& look = far.AddEnvironment();
    look.fogStart = 500;
    look.fogEnd = 1000;
    far.AddCamera({0, 0, 0}, {0, 0, 1}).farClipPlane = 1000;
    far.AddBox({0, 0, 300}, glm::vec3(60), glm::vec4(kRed, 1.0f), "Unlit");
    const glm::vec3 centre = far.Draw().Centre();
    if (c.farShown)
      EXPECT_GT(centre.r - centre.g, 0.2f) << c.name << ": red shows at 300 m";
    else
      EXPECT_LT(centre.r - centre.g, 0.05f) << c.name << ": nothing but sky and fog at 300 m";
  }
}

TEST(GlScenePass, TheLitFaceOfABoxHasNoShadowAcne) {
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  GlScene scene;
  scene.AddCamera({0, 12, -8}, {0, 0, 0});
  scene.AddSun({0.3f, -1, 0.4f});
  scene.AddBox({0, 0, 0}, {8, 1, 8}, glm::vec4(0.8f, 0.8f, 0.8f, 1));
  const Picture p = scene.Draw();
  // The top face is flat and faces the sun: every pixel of its middle should be equally lit.
  float lowest = 1.0f, highest = 0.0f;
  for (int y = kHeight / 2 - 10; y <= kHeight / 2 + 10; ++y)
    for (int x = kWidth / 2 - 20; x <= kWidth / 2 + 20; ++x) {
      const float l = Luminance(p.At(x, y));
      lowest = std::min(lowest, l);
      highest = std::max(highest, l);
    }
  EXPECT_LT(highest - lowest, 0.03f);
}

TEST(GlScenePass, FarObjectsFadeIntoTheFog) {
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  for (const float distance : {8.0f, 300.0f}) {
    GlScene scene;
    engine::Environment& look = scene.AddEnvironment();
    look.fogColor = glm::vec4(0.7f, 0.7f, 0.75f, 1);
    look.fogStart = 20;
    look.fogEnd = 200;
    scene.AddCamera({0, 0, 0}, {0, 0, 1});
    scene.AddBox({0, 0, distance}, glm::vec3(distance * 0.3f), glm::vec4(kRed, 1.0f), "Unlit");
    const glm::vec3 centre = scene.Draw().Centre();
    if (distance < 20.0f)
      EXPECT_LT(Distance(centre, kRed), 0.06f) << "near the camera there is no fog";
    else
      EXPECT_LT(Distance(centre, glm::vec3(look.fogColor)), 0.06f) << "past the fog's end only fog is left";
  }
}

struct LookCase {
  const char* name;
  const char* shader;
  const char* property;  // a float set to 1, or null
  float sunIntensity;
};

// The centre colour of a white box under a sun of `intensity`, drawn with `shader` and
// `property` set to 1.
glm::vec3 BoxColour(const LookCase& c) {
  GlScene scene;
  scene.AddCamera({0, 1.5f, -4}, {0, 0.5f, 0});
  scene.AddSun({0.3f, -1, 0.6f}).intensity = c.sunIntensity;
  MeshRenderer& box = scene.AddBox({0, 0.5f, 0}, {2.5f, 2.5f, 2.5f}, glm::vec4(0.9f, 0.9f, 0.9f, 1), c.shader);
  if (c.property != nullptr) box.material().SetFloat(c.property, 1.0f);
  return scene.Draw().Centre();
}

TEST(GlScenePass, MaterialsChangeTheLookAsTheirParametersSay) {
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  const glm::vec3 plain = BoxColour({"plain", "Standard", nullptr, 1.0f});
  const glm::vec3 dirty = BoxColour({"dirty", "Standard", "_DirtAmount", 1.0f});
  EXPECT_LT(Luminance(dirty), Luminance(plain) - 0.1f) << "dirt darkens";
  EXPECT_GT(dirty.r - dirty.b, plain.r - plain.b + 0.03f) << "dirt is brown";

  const glm::vec3 highlighted = BoxColour({"outline", "Standard", "_Outline", 1.0f});
  EXPECT_GT((highlighted.r + highlighted.g) * 0.5f - highlighted.b, (plain.r + plain.g) * 0.5f - plain.b + 0.1f)
      << "the default highlight is yellow";

  const glm::vec3 dimSun = BoxColour({"standard dim", "Standard", nullptr, 0.2f});
  EXPECT_LT(Luminance(dimSun), Luminance(plain) - 0.1f) << "Standard is lit by the sun";
  const glm::vec3 unlitDim = BoxColour({"unlit dim", "Unlit", nullptr, 0.2f});
  const glm::vec3 unlitBright = BoxColour({"unlit bright", "Unlit", nullptr, 2.0f});
  EXPECT_LT(Distance(unlitDim, unlitBright), 0.02f) << "Unlit ignores the sun";
  EXPECT_LT(Distance(unlitDim, glm::vec3(0.9f)), 0.04f);
}

// A 4 m square across x and y at z = 0, seen from both sides, u running 0..1 along x.
Mesh TexturedSquare() {
  Mesh m;
  m.positions = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
  m.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m.colors.assign(4, glm::vec4(1.0f));
  m.indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
  return m;
}

struct TextureCase {
  glm::vec2 scale;
  glm::vec2 offset;
  glm::vec3 expected;  // at the centre of the square
};

TEST(GlScenePass, TheMainTextureIsPlacedByItsOffsetAndScale) {
  // Two texels: red on the left, blue on the right.
  auto texture = std::make_shared<engine::Texture>();
  texture->width = 2;
  texture->height = 1;
  texture->rgba = {255, 0, 0, 255, 0, 0, 255, 255};
  const TextureCase cases[] = {
      {{0.5f, 1.0f}, {0.0f, 0.0f}, {1, 0, 0}},  // the centre samples u = 0.25, the red texel
      {{0.5f, 1.0f}, {0.5f, 0.0f}, {0, 0, 1}},  // shifted by half the texture, the blue one
  };
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  for (const TextureCase& c : cases) {
    GlScene scene;
    scene.AddCamera({0, 0, -5}, {0, 0, 0});
    MeshRenderer& square = scene.AddBox({0, 0, 0}, {1, 1, 1}, glm::vec4(1.0f), "Unlit");
    square.mesh = std::make_shared<Mesh>(TexturedSquare());
    Material& material = square.material();
    material.mainTexture = texture;
    material.mainTextureScale = c.scale;
    material.mainTextureOffset = c.offset;
    EXPECT_LT(Distance(scene.Draw().Centre(), c.expected), 0.1f) << "offset " << c.offset.x;
  }
}

TEST(GlScenePass, GlassShowsWhatIsBehindIt) {
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  GlScene scene;
  scene.AddCamera({0, 0, -6}, {0, 0, 0});
  scene.AddSun({0.2f, -1, 0.3f});
  scene.AddBox({0, 0, 3}, {6, 6, 0.5f}, glm::vec4(kRed, 1.0f), "Unlit");
  scene.AddBox({0, 0, 0}, {3, 3, 0.1f}, glm::vec4(0.2f, 0.4f, 0.9f, 0.4f), "Glass");
  const glm::vec3 centre = scene.Draw().Centre();
  EXPECT_GT(centre.r, 0.3f) << "the red wall shows through";
  EXPECT_GT(centre.b, 0.15f) << "tinted by the blue glass";
  EXPECT_LT(centre.r, kRed.r - 0.1f);
}

TEST(GlScenePass, ALineRendererIsDrawnAsARibbon) {
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  GlScene scene;
  scene.AddCamera({0, 0, -5}, {0, 0, 0});
  auto& line = scene.world().CreateObject("Route").AddComponent<engine::LineRenderer>();
  line.SetPositions({{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}});
  line.SetWidth(0.5f);
  line.SetColor({0.1f, 0.9f, 0.2f, 1.0f});
  const Picture p = scene.Draw();
  EXPECT_LT(Distance(p.Centre(), glm::vec3(0.1f, 0.9f, 0.2f)), 0.06f);
  EXPECT_GT(p.Around(kWidth / 2, kHeight - 5).b, 0.5f) << "above the ribbon is sky";
}

TEST(GlScenePass, ACameraRectDrawsOnlyItsPartOfTheScreen) {
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  GlScene scene;
  Camera& full = scene.AddCamera({0, 0, 0}, {0, 0, 1}, "Full");
  full.clearFlags = engine::CameraClearFlags::SolidColor;
  full.backgroundColor = {0, 0, 1, 1};
  Camera& left = scene.AddCamera({0, 0, 0}, {0, 0, 1}, "Left");
  left.clearFlags = engine::CameraClearFlags::SolidColor;
  left.backgroundColor = {1, 0, 0, 1};
  left.rect = {0, 0, 0.5f, 1};
  left.depth = 1;
  const Picture p = scene.Draw();
  EXPECT_LT(Distance(p.Around(kWidth / 4, kHeight / 2), {1, 0, 0}), 0.02f);
  EXPECT_LT(Distance(p.Around(kWidth * 3 / 4, kHeight / 2), {0, 0, 1}), 0.02f);
}

TEST(GlScenePass, AMeshFreedAndRemadeAtTheSameAddressIsUploadedAfresh) {
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  GlScene scene;
  scene.AddCamera({0, 0, -5}, {0, 0, 0});
  MeshRenderer& r = scene.AddBox({0, 0, 0}, {2, 2, 2}, glm::vec4(1.0f), "Unlit");
  // Both meshes live in the same storage, so the second has the first one's address.
  alignas(Mesh) static unsigned char storage[sizeof(Mesh)];
  auto inPlace = [&](Mesh built) {
    return std::shared_ptr<Mesh>(new (storage) Mesh(std::move(built)), [](Mesh* m) { m->~Mesh(); });
  };
  Mesh red = engine::meshkit::Box({3, 3, 3});
  for (glm::vec4& c : red.colors) c = glm::vec4(kRed, 1);
  r.mesh = inPlace(std::move(red));
  const Mesh* first = r.mesh.get();
  EXPECT_LT(Distance(scene.Draw().Centre(), kRed), 0.06f);

  r.mesh.reset();
  Mesh small = engine::meshkit::Box({0.2f, 0.2f, 0.2f});  // small and off to the side: the centre shows sky
  for (glm::vec3& v : small.positions) v.x += 2.0f;
  r.mesh = inPlace(std::move(small));
  ASSERT_EQ(r.mesh.get(), first);
  const glm::vec3 centre = scene.Draw().Centre();
  EXPECT_GT(Distance(centre, kRed), 0.3f) << "drawn with the freed mesh's buffers";
  EXPECT_GT(centre.b, centre.r);
  r.mesh.reset();
}

}  // namespace
