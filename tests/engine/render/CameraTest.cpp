/*
 * Checks which camera counts as the main one and how screen pixels and world points turn into each
 * other. The choice is tested with a table of small scenes, each built in a new engine. The
 * geometry is tested with one camera at a known place and angle, first against values worked out
 * by hand and then by sending pixels out as rays and projecting them back.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {
// One camera of a scene to build. `enabled` switches the component and `active` the object that
// carries it; either one being off takes the camera out of the choice.
struct CameraSpec {
  const char* name;
  const char* tag;
  float depth;
  bool enabled;
  bool active;
};
}  // namespace

// A usable camera tagged MainCamera beats an untagged one whatever their depths, so Chase at 0
// wins over Minimap at 5. Depth decides only among cameras of the same standing, and no usable
// camera gives null.
TEST(Camera, MainIsTheEnabledMainCameraOrElseTheHighestDepth) {
  struct Case {
    const char* what;
    std::vector<CameraSpec> cameras;
    const char* main;  // nullptr for none
  };
  const Case cases[] = {
      {"no cameras", {}, nullptr},
      {"the tagged one wins over a higher depth",
       {{"Chase", "MainCamera", 0, true, true}, {"Minimap", "Untagged", 5, true, true}},
       "Chase"},
      {"among tagged ones the highest depth",
       {{"Low", "MainCamera", -1, true, true}, {"High", "MainCamera", 2, true, true}},
       "High"},
      {"a disabled tagged camera does not count",
       {{"Chase", "MainCamera", 0, false, true}, {"Cabin", "Untagged", 1, true, true}},
       "Cabin"},
      {"a tagged camera on an inactive object does not count",
       {{"Chase", "MainCamera", 0, true, false}, {"Cabin", "Untagged", -3, true, true}},
       "Cabin"},
      {"untagged: the highest depth",
       {{"A", "Untagged", 1, true, true}, {"B", "Untagged", 4, true, true}, {"C", "Untagged", 2, true, true}},
       "B"},
      {"all disabled", {{"A", "MainCamera", 1, false, true}}, nullptr},
  };
  for (const Case& c : cases) {
    // A new engine for each case, or cameras of the case before would still be in the world and
    // could win.
    testing_support::TestEngine e;
    for (const CameraSpec& s : c.cameras) {
      GameObject& o = e->world().CreateObject(s.name);
      o.SetTag(s.tag);
      auto& camera = o.AddComponent<Camera>();
      camera.depth = s.depth;
      camera.SetEnabled(s.enabled);
      o.SetActive(s.active);
    }
    Camera* main = Camera::Main(e->world());
    if (c.main == nullptr) {
      EXPECT_EQ(main, nullptr) << c.what;
    } else {
      // An ASSERT, because the next line reads through the pointer.
      ASSERT_NE(main, nullptr) << c.what;
      EXPECT_EQ(main->gameObject().name(), c.main) << c.what;
    }
  }
}

TEST(Camera, ScreenPointToRayGoesThroughTheViewAndWorldToScreenPointReturnsIt) {
  testing_support::TestEngine e;
  e->device().screenWidth = 1280;
  e->device().screenHeight = 720;
  GameObject& o = e->world().CreateObject("Main Camera");
  o.transform().SetPosition({10, 2, -5});
  o.transform().SetEulerAngles({0, 90, 0});  // looking along +X
  auto& camera = o.AddComponent<Camera>();
  camera.fieldOfView = 60.0f;

  // The middle of a 1280 by 720 screen looks straight ahead. The ray begins on the near plane and
  // not at the camera, hence the near distance added to x = 10.
  const Ray centre = camera.ScreenPointToRay({640, 360});
  EXPECT_NEAR(centre.direction.x, 1.0f, 1e-5f);
  EXPECT_NEAR(centre.origin.x, 10.0f + camera.nearClipPlane, 1e-5f);
  // The top edge of the screen is half the vertical field of view above the centre.
  const Ray top = camera.ScreenPointToRay({640, 720});
  // The direction has length 1 and the camera is level, so the arcsine of y is the angle above the
  // horizon: y = 0.5 gives 30 degrees, half of 60. The factor turns radians into degrees.
  EXPECT_NEAR(std::asin(top.direction.y) * 57.29578f, 30.0f, 1e-3f);
  EXPECT_NEAR(glm::length(top.direction), 1.0f, 1e-5f);
  // Right of the screen is the camera's right, -Z when looking along +X.
  EXPECT_LT(camera.ScreenPointToRay({1280, 360}).direction.z, 0.0f);

  // Out and back again: a point 30 units along a pixel's ray must land on the same pixel. Pixels
  // away from the centre would show up a mistaken aspect ratio or a flipped axis, which the centre
  // alone would hide.
  for (const glm::vec2 pixel : {glm::vec2(100, 50), glm::vec2(640, 360), glm::vec2(1200, 700)}) {
    const Ray ray = camera.ScreenPointToRay(pixel);
    const glm::vec3 back = camera.WorldToScreenPoint(ray.GetPoint(30.0f));
    EXPECT_NEAR(back.x, pixel.x, 1e-2f);
    EXPECT_NEAR(back.y, pixel.y, 1e-2f);
    EXPECT_GT(back.z, 0.0f) << "in front of the camera";
  }
  // The point is ten units behind the camera, which stands at x = 10 and looks along +X. The sign
  // of z is how a caller can tell, as x and y alone do not show it.
  EXPECT_LT(camera.WorldToScreenPoint({0, 2, -5}).z, 0.0f) << "behind the camera";
}
