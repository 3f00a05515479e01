// The game's own cameras: the orbit camera (by itself, dragged, in the garage), the level-start
// fly-over and its end, the crossing cutscenes' marker, and the small scene components that go
// with them (the fading sound and the door flag).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "game/bus/BusTestScene.h"
#include "game/bus/CameraRotate.h"
#include "game/bus/CinematicCamera.h"
#include "game/bus/Door.h"
#include "game/bus/EnableFlares.h"
#include "game/bus/GarageCameraAngle.h"
#include "game/bus/InputController.h"
#include "game/bus/MoveCamera.h"
#include "packages/vehicle/VehicleCamera.h"

using bus_test::BusWorld;
using game::InputController;

namespace {

// Steps the cameras and their companions frame by frame in a test engine and reads back positions,
// rotations, lens settings and volumes. Orbit sets up the orbit camera, which turns by the static
// move and Dir of InputController, written either directly by a test or by a real InputController
// fed with mouse events. That static state outlives an engine, so Orbit clears it both when built
// and when destroyed. FlyOver extends the shared bus scene with a three-shot flight, and the sound
// tests use that bus scene as it is.
constexpr float kFrame = 1.0f / 60.0f;

// Answers the garage question with a flag the test can switch between frames. It is a component
// because the orbit camera is handed the garage's object, not this interface.
class FakeGarage : public engine::Component, public game::GarageCameraAngle {
 public:
  bool changeAngle = false;
  bool ChangesAngle() const override { return changeAngle; }
};

// An orbit camera 10 m east of its target at the origin.
struct Orbit {
  Orbit() {
    InputController::move = false;
    InputController::Dir = glm::vec2(0.0f);
    engine::World& world = te->world();
    target = &world.CreateObject("Target");
    engine::GameObject& object = world.CreateObject("OrbitCamera");
    // The start is 10 m from the target horizontally and 2 m above it, the radius and height that
    // the drag test expects to be kept.
    object.transform().SetPosition({10.0f, 2.0f, 0.0f});
    camera = &object.AddComponent<engine::Camera>();
    orbit = &object.AddComponent<game::CameraRotate>();
    orbit->target = target;
    orbit->speed = 1.0f;
  }
  ~Orbit() {
    InputController::move = false;
    InputController::Dir = glm::vec2(0.0f);
  }
  // Degrees the camera has gone round the target's vertical since it started (east = 0).
  float Bearing() const {
    // Negating z makes a move from east toward -z count as positive: (10, 2, 0) gives 0 degrees
    // and (0, 2, -10) gives 90. Height plays no part. The result wraps at half a round, so 190
    // degrees would read as -170.
    const glm::vec3 p = orbit->transform().position();
    return std::atan2(-p.z, p.x) * engine::math::kRad2Deg;
  }
  void Seconds(double seconds) { te->RunSeconds(seconds, kFrame); }

  testing_support::TestEngine te;
  engine::GameObject* target = nullptr;
  engine::Camera* camera = nullptr;
  game::CameraRotate* orbit = nullptr;
};

// A level-start fly-over of three 2-second shots over a parked, kinematic bus whose box collider
// is off, the inspection panel hidden and the driving camera seeing only 1 m.
struct FlyOver : BusWorld {
  FlyOver() {
    engine::World& world = te->world();
    box = &bus->AddComponent<engine::BoxCollider>();
    // The collider, the body, the panel and the far plane all start in the state opposite to the
    // one the end of the fly-over must leave, so each change can be seen.
    box->SetEnabled(false);
    GiveVehicle();
    body->isKinematic = true;
    handler->BusCheckPanel = Hidden("BusCheckPanel");
    engine::GameObject& drivingCamera = world.CreateObject("VehicleCamera");
    drivingCamera.AddComponent<engine::Camera>().farClipPlane = 1.0f;
    drivingCamera.AddComponent<vehicle::VehicleCamera>();
    // Points into the camera component itself, so it may be read only while that component exists.
    farClip = &drivingCamera.GetComponent<engine::Camera>()->farClipPlane;

    engine::GameObject& object = world.CreateObject("CinematicCamera");
    // Kept inactive until its lists and listener are filled in, so the component does not wake up
    // without shots.
    object.SetActive(false);
    cinematic = &object.AddComponent<game::CinematicCamera>();
    // Index i in all four lists describes one shot, so they must grow together. The last shot, i =
    // 2, stands at (40, 10, -30) and looks at (40, 0, 0).
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& spot = world.CreateObject("Spot" + std::to_string(i));
      spot.transform().SetPosition({static_cast<float>(20 * i), 10.0f, -30.0f});
      engine::GameObject& look = world.CreateObject("Look" + std::to_string(i));
      look.transform().SetPosition({static_cast<float>(20 * i), 0.0f, 0.0f});
      cinematic->shotPositions.push_back(&spot);
      cinematic->shotTargets.push_back(&look);
      cinematic->shotTimes.push_back(2.0f);
      cinematic->shotSmoothings.push_back(2.0f);
    }
    // This listener counts and does not end the flight, so the shots go round again unless a test
    // adds a listener that calls EndFlyOver.
    cinematic->onLastPositionReached.AddListener([this] { ++ends; });
    object.SetActive(true);
  }
  int ends = 0;
  engine::BoxCollider* box = nullptr;
  float* farClip = nullptr;
  game::CinematicCamera* cinematic = nullptr;
};

}  // namespace

TEST(OrbitCamera, ADragOfHalfTheScreenAtSpeedOneTurnsHalfARoundPerSecond) {
  Orbit s;
  InputController::move = true;
  // A share of 0.5 at speed 1 is 180 degrees a second, or 3 degrees a frame: 30 frames give 90
  // degrees and 60 give 180.
  InputController::Dir = {0.5f, 0.0f};
  s.Seconds(0.5);
  EXPECT_NEAR(std::abs(s.Bearing()), 90.0f, 0.5f);
  s.Seconds(0.5);
  // The sign is dropped because 180 and -180 are the same bearing, and rounding decides which one
  // is read.
  EXPECT_NEAR(std::abs(s.Bearing()), 180.0f, 0.5f);
  // It circles at its distance and height, and keeps looking the way it turned.
  EXPECT_NEAR(glm::length(glm::vec2(s.orbit->transform().position().x, s.orbit->transform().position().z)), 10.0f,
              1e-3f);
  EXPECT_NEAR(s.orbit->transform().position().y, 2.0f, 1e-4f);
  // The quaternion is the unrotated pose the camera began with, so half a round about the target
  // must also have turned the camera itself by 180 degrees.
  EXPECT_NEAR(engine::math::Angle(s.orbit->transform().rotation(), glm::quat(1, 0, 0, 0)), 180.0f, 0.5f);
}

TEST(OrbitCamera, ADragTheOtherWayTurnsTheOtherWay) {
  Orbit right;
  InputController::move = true;
  InputController::Dir = {0.25f, 0.0f};
  right.Seconds(0.5);
  const float turnedRight = right.Bearing();
  // Building a second Orbit clears the shared drag state, so move and Dir have to be set again
  // before it runs.
  Orbit left;
  InputController::move = true;
  InputController::Dir = {-0.25f, 0.0f};
  left.Seconds(0.5);
  EXPECT_NEAR(left.Bearing(), -turnedRight, 0.1f);
  // Without this check the comparison above would also pass if neither camera had turned. A
  // quarter of the width is 90 degrees a second, so half a second gives 45.
  EXPECT_NEAR(std::abs(turnedRight), 45.0f, 0.5f);
}

TEST(OrbitCamera, ByItselfItTurns18DegreesPerSecondAtSpeedOne) {
  for (float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    Orbit s;
    s.orbit->speed = speed;
    s.Seconds(1.0);
    // The idle rate grows in proportion to speed: 18 degrees after a second at speed 1 and 36 at
    // speed 2.
    EXPECT_NEAR(std::abs(s.Bearing()), 18.0f * speed, 0.1f);
  }
}

TEST(OrbitCamera, AMouseDragThroughTheDragInputTurnsItAndKeepsTheViewWithin60To80Degrees) {
  Orbit s;
  s.te->device().screenWidth = 1280;
  auto& drag = s.te->world().CreateObject("Input").AddComponent<InputController>();
  drag.Enable_Input = true;
  drag.E_inputType = game::InputTypes::Editor;
  drag.Scenctivity = 0.0f;
  drag.DeScenctivity = 6.0f;
  drag.mainCamera = s.camera;
  s.te->input().BeginTouch(engine::Input::kMouseFingerId, {640, 360});
  // The widest view is followed frame by frame, since a brief overshoot past the limit could be
  // gone again by the last frame.
  float widest = s.camera->fieldOfView;
  for (int i = 1; i <= 120; ++i) {
    // With the reference point held at 640, the offset grows by 4 pixels a frame to 480 of 1280, a
    // share of 0.375 at the end.
    s.te->input().MoveTouch(engine::Input::kMouseFingerId, {640.0f + 4.0f * i, 360});
    s.te->Frame(kFrame);
    widest = std::max(widest, s.camera->fieldOfView);
  }
  EXPECT_GT(std::abs(s.Bearing()), 20.0f);  // the drag, not the 36 degrees of idle turning alone
  EXPECT_LE(widest, 80.0f);
  EXPECT_GT(widest, 60.0f);
  s.te->input().EndTouch(engine::Input::kMouseFingerId);
  s.Seconds(5.0);
  // The view must land on 60 within the five seconds, not just come near it.
  EXPECT_FLOAT_EQ(s.camera->fieldOfView, 60.0f);
}

TEST(OrbitCamera, InTheGarageAtSpeedOneItEasesBackToItsRestPoseAtAMetreAFrame) {
  struct Case {
    glm::vec3 rest;
    int frames;  // frames until it stands at rest
  };
  // From x = 10 the first rest point is half a metre away, less than one step, so a single frame
  // reaches it without overshooting. The second is 3 m away and takes three frames.
  for (const Case& c : std::vector<Case>{{{10.5f, 2.0f, 0.0f}, 1}, {{13.0f, 2.0f, 0.0f}, 3}}) {
    SCOPED_TRACE(c.frames);
    Orbit s;
    s.orbit->inGarage = true;
    s.orbit->startposition = c.rest;
    s.orbit->startrotation = {10.0f, 200.0f, 0.0f};
    // Stops one frame before arrival. For the one-frame case the loop does not run, and the next
    // check sees the starting pose.
    for (int i = 0; i < c.frames - 1; ++i) s.te->Frame(kFrame);
    EXPECT_NE(s.orbit->transform().position(), c.rest);
    s.te->Frame(kFrame);
    EXPECT_NEAR(glm::distance(s.orbit->transform().position(), c.rest), 0.0f, 1e-4f);
    // The turn must finish in the same frame as the move, however far it has to go. The angle
    // between the two rotations is compared because equal rotations can have different components.
    EXPECT_NEAR(engine::math::Angle(s.orbit->transform().rotation(), engine::math::Euler(s.orbit->startrotation)), 0.0f,
                0.05f);
  }
}

TEST(OrbitCamera, InTheGarageItStaysPutWhileTheGarageTurnsIt) {
  Orbit s;
  auto& garage = s.te->world().CreateObject("Garage").AddComponent<FakeGarage>();
  garage.changeAngle = true;
  s.orbit->garageManager = &garage.gameObject();
  s.orbit->inGarage = true;
  s.orbit->startposition = {0.0f, 5.0f, 5.0f};
  s.Seconds(1.0);
  // Exact equality, because the camera may not move at all while the garage answers true.
  EXPECT_EQ(s.orbit->transform().position(), glm::vec3(10.0f, 2.0f, 0.0f));
  garage.changeAngle = false;
  s.Seconds(1.0);
  // The rest point is about 11.6 m away, so at a metre a frame the camera needs 12 of these 60
  // frames and then has to stay there exactly.
  EXPECT_EQ(s.orbit->transform().position(), glm::vec3(0.0f, 5.0f, 5.0f));
}

TEST(CinematicCamera, ThreeShotsOfTwoSecondsFireTheEndEventJustAfterSixSeconds) {
  FlyOver s;
  s.RunFor(5.9);
  EXPECT_EQ(s.ends, 0);
  EXPECT_EQ(s.cinematic->currentShot(), 2);
  // Each shot lasts until its time is exceeded, so each runs a frame past its two seconds.
  s.RunFor(0.2);
  EXPECT_EQ(s.ends, 1);
  EXPECT_EQ(s.cinematic->currentShot(), 0);  // the shots start over until the end removes it
  // The second round ends after about 12.1 seconds. This brings the total to 12.2, past that
  // ending and far short of a third.
  s.RunFor(6.1);
  EXPECT_EQ(s.ends, 2);
}

TEST(CinematicCamera, StartsAtTheFirstShotAndFliesTowardEachShotLookingAtItsTarget) {
  FlyOver s;
  s.Frames(1);
  engine::Transform& camera = s.cinematic->transform();
  EXPECT_NEAR(glm::distance(camera.position(), glm::vec3(0.0f, 10.0f, -30.0f)), 0.0f, 1e-3f);
  s.RunFor(3.0);  // into the second shot, a second of flight toward it
  const glm::vec3 spot{20.0f, 10.0f, -30.0f};
  const float left = glm::distance(camera.position(), spot);
  // The shots stand 20 m apart. About a second into the second one the camera must have covered
  // more than half the way without having arrived, which rules out both a jump and a standstill.
  EXPECT_GT(left, 0.5f);
  EXPECT_LT(left, 10.0f);
  // The total is now about 3.9 seconds, still inside the second shot, so the camera must be closer
  // to the same spot.
  s.RunFor(0.9);
  EXPECT_LT(glm::distance(camera.position(), spot), left);
  const glm::vec3 toTarget = glm::normalize(glm::vec3(20.0f, 0.0f, 0.0f) - camera.position());
  // Both vectors have length one, so 0.95 allows the view to be about 18 degrees off the target.
  EXPECT_GT(glm::dot(camera.forward(), toTarget), 0.95f);
}

TEST(CinematicCamera, EndingTheFlyOverReleasesTheBusShowsTheInspectionAndRemovesItself) {
  FlyOver s;
  // Weak handles: both objects are gone by the end, and a handle reads empty then.
  engine::Ref<engine::GameObject> firstTarget = s.cinematic->shotTargets[0].Get();
  engine::Ref<engine::GameObject> camera = &s.cinematic->gameObject();
  ASSERT_TRUE(firstTarget);
  // Once this has run, s.cinematic points to a removed component, so the checks below go through
  // the weak handles, the bus and the handler.
  s.cinematic->onLastPositionReached.AddListener([&s] { s.cinematic->EndFlyOver(); });
  // The three shots take about 6.05 seconds, so this run goes past the end event by a few frames.
  s.RunFor(6.2);
  EXPECT_TRUE(s.box->enabled());
  EXPECT_FALSE(s.body->isKinematic);
  EXPECT_FLOAT_EQ(*s.farClip, 500.0f);
  EXPECT_TRUE(s.handler->BusCheckPanel->activeSelf());
  EXPECT_FALSE(firstTarget);
  EXPECT_FALSE(camera);
  // Removing the first shot's target must leave the second shot's target in the scene.
  EXPECT_NE(s.te->world().Find("Look1"), nullptr);
}

// With empty shot lists there is no first shot to jump to, so sixty frames must leave the position
// exactly as it was.
TEST(CinematicCamera, WithoutShotsItStaysWhereItIs) {
  testing_support::TestEngine te;
  engine::GameObject& object = te->world().CreateObject("CinematicCamera");
  object.transform().SetPosition({1.0f, 2.0f, 3.0f});
  object.AddComponent<game::CinematicCamera>();
  te->RunSeconds(1.0, kFrame);
  EXPECT_EQ(object.transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST(CutsceneCamera, TheMarkerBlindsTheDrivingCameraWhenTheCutsceneStarts) {
  testing_support::TestEngine te;
  engine::GameObject& driving = te->world().CreateObject("VehicleCamera");
  auto& lens = driving.AddComponent<engine::Camera>();
  lens.farClipPlane = 500.0f;
  auto& follow = driving.AddComponent<vehicle::VehicleCamera>();
  auto& marker = te->world().CreateObject("CutsceneCamera").AddComponent<game::MoveCamera>();
  marker.vehicleCam = &follow;
  // Adding the marker and giving it the camera changes nothing yet; the far plane drops in the
  // first frame, after the field has been set.
  EXPECT_FLOAT_EQ(lens.farClipPlane, 500.0f);
  te->Frame(kFrame);
  EXPECT_FLOAT_EQ(lens.farClipPlane, 1.0f);
}

TEST(BusFadingSound, PlaysFullAtTheBusHalfAt100MetresAndSilentFrom200) {
  struct Case {
    float metres;
    float volume;
  };
  // The volume falls in a straight line, 1 - metres / 200, from the bus at the origin: 100 m gives
  // 0.5. At 250 m the line would give -0.25, so the volume has to stop at 0.
  for (const Case& c : std::vector<Case>{{0.0f, 1.0f}, {100.0f, 0.5f}, {200.0f, 0.0f}, {250.0f, 0.0f}}) {
    SCOPED_TRACE(c.metres);
    BusWorld s;
    engine::GameObject& object = s.te->world().CreateObject("Flares");
    object.transform().SetPosition({0.0f, 0.0f, c.metres});
    auto& fade = object.AddComponent<game::EnableFlares>();
    fade.audio = &object.AddComponent<engine::AudioSource>();
    // No case expects 0.3, so a volume that was never written fails every one of them.
    fade.audio->volume = 0.3f;
    s.Frames(1);
    EXPECT_NEAR(fade.audio->volume, c.volume, 1e-5f);
  }
}

TEST(BusFadingSound, WithoutACurrentBusTheVolumeIsLeftAlone) {
  BusWorld s;
  // The level handler itself stays in place, so the sound has to cope with a handler that has no
  // bus.
  s.handler->currentBus = nullptr;
  engine::GameObject& object = s.te->world().CreateObject("Flares");
  auto& fade = object.AddComponent<game::EnableFlares>();
  fade.audio = &object.AddComponent<engine::AudioSource>();
  fade.audio->volume = 0.3f;
  s.Frames(1);
  EXPECT_FLOAT_EQ(fade.audio->volume, 0.3f);
}

TEST(BusDoorFlag, EachPressFlipsTheFlag) {
  testing_support::TestEngine te;
  auto& door = te->world().CreateObject("Door").AddComponent<game::Door>();
  // The first press gives true, so the flag starts out false.
  const std::vector<bool> after = {true, false, true};
  for (bool expected : after) {
    door.OpenDoor();
    EXPECT_EQ(door.Open, expected);
  }
}
