// The hotel arrival and the airport scenes: what each takes away as it starts and hands back at
// its end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/world/cutscenes/AIrportLandingCutScene.h"
#include "game/world/cutscenes/AireplaneCamere.h"
#include "game/world/cutscenes/AirportTakeOffCutScene.h"
#include "game/world/cutscenes/CutsceneTestScene.h"
#include "game/world/cutscenes/HotelCutScene.h"
#include "game/world/passengers/PassengerHotelAi.h"

using cutscene_test::CutsceneWorld;
using game::CutsceneScreen;

namespace {

// Builds a small world in which a hotel arrival or an airport scene can run, and checks the
// driving view, the panels and the passengers as it starts, runs and ends. HotelWorld wires the
// hotel scene while its object is inactive, so each test picks the moment it begins by activating
// the object. Time then advances by frames or seconds, and the tests call the scene's ending
// methods themselves. Level calls are read back from counters and panel records on the level, and
// destruction shows after one further frame. The airport tests use the plain CutsceneWorld in the
// same way.
struct HotelWorld : CutsceneWorld {
  // The scene's object made inactive, as a level keeps it until the bus arrives.
  game::HotelCutScene& Hotel(int passengers, bool schoolMode) {
    // Created inactive so that the fields below are filled in before the scene starts; an active
    // object could start with its door and passengers unset.
    scene = &Make("HotelCutScene", false);
    auto& hotel = scene->AddComponent<game::HotelCutScene>();
    hotel.schoolMode = schoolMode;
    engine::GameObject& door = Make("HotelDoor");
    hotel.HotelDoorAnim = &door.AddComponent<engine::Animator>();
    // Starts disabled, so an enabled door animator later on can be put down to the scene.
    hotel.HotelDoorAnim->SetEnabled(false);
    hotel.VehicleCamera = &drivingCamera->gameObject();
    hotel.BusPassenger = &Make("BusPassenger", false);
    for (int i = 0; i < passengers; ++i) {
      engine::GameObject& guest = Make("Guest" + std::to_string(i));
      guest.AddComponent<engine::Animator>();
      auto& walker = guest.AddComponent<game::PassengerHotelAi>();
      walker.anim = guest.GetComponent<engine::Animator>();
      // One waypoint per guest, spaced one unit apart along x, gives every walker somewhere to go.
      walker.Waypoints = {&Point("Door" + std::to_string(i), {float(i), 0, 20})};
      hotel.Passengers.emplace_back(&guest);
    }
    return hotel;
  }
  game::PassengerHotelAi& Walker(const game::HotelCutScene& hotel, size_t i) {
    return *hotel.Passengers[i]->GetComponent<game::PassengerHotelAi>();
  }
  engine::GameObject* scene = nullptr;
};

}  // namespace

TEST(HotelCutScene, TheDoorOpensAfterTwoAndAHalfSecondsExceptAtASchool) {
  for (bool schoolMode : {false, true}) {
    HotelWorld w;
    game::HotelCutScene& hotel = w.Hotel(2, schoolMode);
    w.scene->SetActive(true);
    w.te.Frames(1);
    EXPECT_FALSE(w.drivingCamera->gameObject().activeSelf());
    EXPECT_TRUE(w.level->Told(CutsceneScreen::GameplayPanel) && !w.level->Shown(CutsceneScreen::GameplayPanel));
    w.RunFor(2.4);
    EXPECT_FALSE(hotel.HotelDoorAnim->enabled());
    EXPECT_FALSE(w.Walker(hotel, 0).active);
    w.RunFor(0.2);
    EXPECT_EQ(hotel.HotelDoorAnim->enabled(), !schoolMode) << (schoolMode ? "school" : "hotel");
    EXPECT_TRUE(w.Walker(hotel, 0).active) << "the passengers walk either way";
  }
}

TEST(HotelCutScene, FivePassengersSetOffWithinOnePointFourSeconds) {
  HotelWorld w;
  game::HotelCutScene& hotel = w.Hotel(5, false);
  w.scene->SetActive(true);
  // A start of -1 means not yet seen walking; the loop stores the first frame in which a walker is
  // active and leaves that time alone afterwards.
  std::vector<double> starts(5, -1.0);
  const double begin = w.Now();
  // Six seconds leave room for the opening 2.5 s wait plus the 1.4 s over which five walkers set
  // off.
  while (w.Now() - begin < 6.0) {
    w.te.Frames(1);
    for (size_t i = 0; i < 5; ++i)
      if (starts[i] < 0 && w.Walker(hotel, i).active) starts[i] = w.Now();
  }
  ASSERT_GT(starts[0], 0.0);
  // Measured from the first walker, the starts should fall at 0, 0.35, 0.70, 1.05 and 1.40 s. The
  // tolerance of 1.5/60 s, or 25 ms, allows for a start being noticed only on a frame boundary.
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(starts[i] - starts[0], 0.35 * double(i), 1.5 / 60.0) << "passenger " << i;
}

// The two endings are exclusive in effect: EndCutScene requests the doors and passes no level,
// while EndCutScene2 passes the level and requests no doors. Each gets a fresh world, because
// either one destroys the scene object.
TEST(HotelCutScene, ItsEndAsksForTheDoorsAndBoardsItsEndTwoPassesTheLevel) {
  {
    HotelWorld w;
    game::HotelCutScene& hotel = w.Hotel(2, false);
    // This reference is tested after the object is destroyed, when it must read as false; the
    // plain pointer in the fixture cannot tell that.
    engine::Ref<engine::GameObject> scene = w.scene;
    w.scene->SetActive(true);
    w.RunFor(4.0);
    hotel.EndCutScene();
    for (const auto& guest : hotel.Passengers) EXPECT_FALSE(guest->activeSelf());
    EXPECT_TRUE(w.drivingCamera->gameObject().activeSelf());
    EXPECT_TRUE(hotel.BusPassenger->activeSelf());
    EXPECT_EQ(w.level->cameraSwitches, 1);
    EXPECT_FALSE(w.level->Shown(CutsceneScreen::GameplayPanel)) << "hidden until the doors close";
    EXPECT_TRUE(w.level->Shown(CutsceneScreen::WheelInput));
    ASSERT_EQ(w.level->instructions.size(), 1u);
    // The false beside the text is part of the expected call, so a change to that flag fails here
    // even if the wording stays the same.
    EXPECT_EQ(w.level->instructions[0], std::make_pair(std::string("PLEASE OPEN THE DOOR FOR PASSENGERS"), false));
    EXPECT_EQ(w.level->automaticDoors, 1);
    // The bus body must be kinematic at the handover to boarding, so that physics forces do not
    // move it while the doors are dealt with.
    EXPECT_TRUE(w.body->isKinematic);
    EXPECT_EQ(w.level->levelsPassed, 0);
    w.te.Frames(1);
    EXPECT_FALSE(scene);
  }
  {
    HotelWorld w;
    game::HotelCutScene& hotel = w.Hotel(1, false);
    engine::Ref<engine::GameObject> scene = w.scene;
    w.scene->SetActive(true);
    // One second is before the door and walkers would start, so this ending must also work while
    // the opening wait is still pending.
    w.RunFor(1.0);
    hotel.EndCutScene2();
    EXPECT_EQ(w.level->levelsPassed, 1);
    EXPECT_EQ(w.level->automaticDoors, 0);
    w.te.Frames(1);
    EXPECT_FALSE(scene);
  }
}

TEST(AirportCutScenes, EachEndHandsTheDrivingViewBackAndPassesTheLevelWhereSet) {
  // Each row gives the scene to build and the number of levels its end must pass. The take-off row
  // expects 1 although its levelpass is false, because that flag is copied only to the landing
  // scene.
  const struct {
    const char* name;
    bool takeOff;
    bool levelpass;
    int passed;
  } cases[] = {
      {"landing, level passes", false, true, 1}, {"landing, drive on", false, false, 0}, {"take-off", true, false, 1}};
  for (const auto& c : cases) {
    CutsceneWorld w;
    engine::GameObject& sceneObject = w.Make("AirportScene", false);
    engine::Ref<engine::GameObject> alive = &sceneObject;
    // The cut camera starts on for a landing and off for a take-off, so the take-off scene has to
    // switch it on itself, while the landing scene must simply leave it on.
    engine::GameObject& cutCamera = w.Make("CutCamera", !c.takeOff);
    engine::GameObject& passenger = w.Make("Passenger", false);
    game::AIrportLandingCutScene* landing = nullptr;
    game::AirportTakeOffCutScene* takeOff = nullptr;
    if (c.takeOff) {
      takeOff = &sceneObject.AddComponent<game::AirportTakeOffCutScene>();
      takeOff->VehicleCamera = &w.drivingCamera->gameObject();
      takeOff->CutSceneCam = &cutCamera;
    } else {
      landing = &sceneObject.AddComponent<game::AIrportLandingCutScene>();
      landing->VehicleCamera = &w.drivingCamera->gameObject();
      landing->CutCamera = &cutCamera;
      landing->Passenger = &passenger;
      landing->levelpass = c.levelpass;
    }
    sceneObject.SetActive(true);
    w.te.Frames(1);
    EXPECT_FALSE(w.drivingCamera->gameObject().activeSelf()) << c.name;
    EXPECT_TRUE(cutCamera.activeSelf()) << c.name;
    // Both halves are needed: the level must have been told about the panel, and the last word
    // must have been to hide it.
    EXPECT_TRUE(w.level->Told(CutsceneScreen::GameplayPanel) && !w.level->Shown(CutsceneScreen::GameplayPanel))
        << c.name;
    EXPECT_TRUE(w.level->Told(CutsceneScreen::WheelInput) && !w.level->Shown(CutsceneScreen::WheelInput)) << c.name;
    w.RunFor(3.0);
    if (takeOff != nullptr) takeOff->LevelEnd();
    if (landing != nullptr) landing->CutSceneEnd();
    EXPECT_TRUE(w.drivingCamera->gameObject().activeSelf()) << c.name;
    EXPECT_FALSE(cutCamera.activeSelf()) << c.name;
    EXPECT_EQ(w.level->levelsPassed, c.passed) << c.name;
    // The gameplay panel and the waiting passenger are checked for the landing only; the take-off
    // case makes no claim about either.
    if (landing != nullptr) {
      EXPECT_TRUE(w.level->Shown(CutsceneScreen::GameplayPanel)) << c.name;
      EXPECT_TRUE(passenger.activeSelf()) << c.name;
    }
    EXPECT_FALSE(w.level->Shown(CutsceneScreen::WheelInput)) << c.name << ": the wheel controls stay hidden";
    w.te.Frames(1);
    EXPECT_FALSE(alive) << c.name;
  }
}

TEST(AirportCutScenes, TheCameraKeepsTurningTowardThePlane) {
  CutsceneWorld w;
  engine::GameObject& plane = w.Point("Plane", {100, 20, 0});
  engine::GameObject& cameraObject = w.Make("AirportCam");
  auto& camera = cameraObject.AddComponent<game::AireplaneCamere>();
  camera.target = &plane;
  camera.speed = 1.5f;
  // The dot product of two unit directions is 1 when they agree, so a rising value means the
  // camera is turning toward the plane.
  const glm::vec3 toPlane = glm::normalize(glm::vec3(100, 20, 0));
  float last = glm::dot(cameraObject.transform().forward(), toPlane);
  // Each quarter second must bring a strict gain. A camera that snapped onto the plane in the
  // first step would have nothing left to gain and would fail in the second.
  for (int step = 0; step < 4; ++step) {
    w.RunFor(0.25);
    const float now = glm::dot(cameraObject.transform().forward(), toPlane);
    EXPECT_GT(now, last) << "step " << step;
    last = now;
  }
  w.RunFor(5.0);
  // A dot product of 0.999 corresponds to about 2.6 degrees, so the camera may still be closing
  // the last bit of the angle.
  EXPECT_GT(glm::dot(cameraObject.transform().forward(), toPlane), 0.999f);
  // Flying on, the plane is followed.
  plane.transform().SetPosition({0, 20, 100});
  w.RunFor(5.0);
  // The old and new directions are nearly at right angles: their dot product is 400/10400, about
  // 0.04. A camera still facing the plane's first position would therefore fail clearly.
  EXPECT_GT(glm::dot(cameraObject.transform().forward(), glm::normalize(glm::vec3(0, 20, 100))), 0.999f);
}
