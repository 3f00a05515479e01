// The crane lesson's volumes: the hook reaching one stops the crane, locks the control just used,
// reveals the next, puts out the next volume where it stands, and glides the view to the new
// camera's own pose over 3 s, its rotation turning only part of the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/bus/CameraRotate.h"
#include "game/tutorial/TutorailColider.h"
#include "game/world/activities/CraneTestScene.h"

using crane_test::CraneYard;

namespace {

// The dot of two unit quaternions is the cosine of half the angle between them, hence the
// doubling: 90 degrees apart gives 0.7071, whose acos is 45 degrees. The absolute value is needed
// because q and -q are the same rotation, and the cap at 1 keeps rounding from handing acos a
// value it answers with NaN.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
  const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
  return glm::degrees(2.0f * std::acos(d));
}

struct Lesson : CraneYard {
  explicit Lesson(bool changeCamera) {
    engine::GameObject& object = world().CreateObject("LessonVolume");
    // The object stays inactive until every field below is wired, so the component first runs with
    // its whole setup in place.
    object.SetActive(false);
    object.AddComponent<engine::BoxCollider>().isTrigger = true;
    volume = &object.AddComponent<game::TutorailColider>();
    volume->coliderName = "craneHook";
    engine::GameObject& off = world().CreateObject("BoomUpBtn");
    offImage = &off.AddComponent<engine::Image>();
    volume->OffBtn = &off;
    volume->OnBtn = &world().CreateObject("ExtendBtn");
    volume->OnBtn->SetActive(false);
    engine::GameObject& holder = world().CreateObject("LessonVolumes");
    // The offset parent makes local and world positions differ: (5, 0, 5) plus the child's (1, 2,
    // 3) is (6, 2, 8), the place the volume must keep once it is detached.
    holder.transform().SetPosition({5, 0, 5});
    next = &world().CreateObject("NextVolume", &holder.transform());
    next->transform().SetLocalPosition({1, 2, 3});
    next->SetActive(false);
    volume->useNext = true;
    volume->nextColider = next;
    volume->ChangeCamera = changeCamera;
    volume->OldCam = &world().CreateObject("CraneCam0");
    volume->OldCam->transform().SetPosition({0, 10, 0});
    volume->NewCam = &world().CreateObject("CraneCam1");
    volume->NewCam->transform().SetPosition(NewCamAt());
    // The old camera is left unrotated, so this yaw makes the whole turn 90 degrees.
    volume->NewCam->transform().SetEulerAngles({0, 90, 0});
    follow = &volume->NewCam->AddComponent<game::CameraRotate>();
    // Starts off so that a test can see it come on when the glide ends, and not before.
    follow->SetEnabled(false);
    volume->NewCam->SetActive(false);
    object.SetActive(true);
    te.Frames(1);
  }
  // Calls HangHook each time rather than keeping the result, so a test should ask for the hook
  // once.
  engine::Collider& Hook() { return *HangHook({0, 12, 0}, 3.0f).GetComponent<engine::BoxCollider>(); }

  static glm::vec3 NewCamAt() { return {12, 6, 24}; }
  game::TutorailColider* volume = nullptr;
  engine::Image* offImage = nullptr;
  engine::GameObject* next = nullptr;
  game::CameraRotate* follow = nullptr;
};

}  // namespace

TEST(TutorailColider, TheHookArrivingStopsTheCraneAndSwapsTheLessonsButtons) {
  Lesson lesson(false);
  // The control has to be held first, or finding it released afterwards would prove nothing.
  lesson.crane->startOperating(5);
  ASSERT_TRUE(lesson.crane->controlHeld());
  lesson.volume->OnTriggerEnter(lesson.Hook());
  EXPECT_FALSE(lesson.crane->controlHeld());
  EXPECT_FALSE(lesson.offImage->enabled());
  EXPECT_FALSE(lesson.offImage->raycastTarget);
  EXPECT_TRUE(lesson.volume->OnBtn->activeSelf());
  EXPECT_TRUE(lesson.next->activeSelf());
  EXPECT_EQ(lesson.next->transform().parent(), nullptr);
  const glm::vec3 at = lesson.next->transform().position();
  EXPECT_NEAR(at.x, 6.0f, 1e-4f);
  EXPECT_NEAR(at.y, 2.0f, 1e-4f);
  EXPECT_NEAR(at.z, 8.0f, 1e-4f);
  EXPECT_TRUE(lesson.volume->OldCam->activeSelf()) << "no camera change asked";
}

// The camera change is switched on here so that the old camera staying active shows the collider
// was refused, not that no change was asked for.
TEST(TutorailColider, AnythingButTheNamedPartChangesNothing) {
  Lesson lesson(true);
  lesson.crane->startOperating(5);
  engine::GameObject& rock = lesson.world().CreateObject("Rock");
  lesson.volume->OnTriggerEnter(rock.AddComponent<engine::BoxCollider>());
  EXPECT_TRUE(lesson.crane->controlHeld());
  EXPECT_TRUE(lesson.offImage->enabled());
  EXPECT_FALSE(lesson.volume->OnBtn->activeSelf());
  EXPECT_FALSE(lesson.next->activeSelf());
  EXPECT_TRUE(lesson.volume->OldCam->activeSelf());
}

TEST(TutorailColider, TheGlideEndsExactlyAtTheNewCamerasPoseWithItsRotationPartOfTheWay) {
  Lesson lesson(true);
  // Both rotations are taken before the trigger, because the glide then turns the new camera
  // itself.
  const glm::quat oldRotation = lesson.volume->OldCam->transform().rotation();
  const glm::quat newRotation = lesson.volume->tempRot;
  ASSERT_NEAR(DegreesBetween(oldRotation, newRotation), 90.0f, 1e-2f);
  lesson.volume->OnTriggerEnter(lesson.Hook());
  engine::Transform& cam = lesson.volume->NewCam->transform();
  EXPECT_FALSE(lesson.volume->OldCam->activeSelf());
  EXPECT_TRUE(lesson.volume->NewCam->activeSelf());
  EXPECT_NEAR(glm::distance(cam.position(), glm::vec3(0, 10, 0)), 0.0f, 1e-4f) << "starts at the old camera";

  // Frames of a quarter second: halfway through, the camera is halfway along the straight line.
  lesson.te->RunFrames(6, 0.25f);
  // The way is (12, -4, 24), about 27.13 long. Six frames of 0.25 s make 1.5 of the 3 s, so about
  // 13.56 should be covered.
  const glm::vec3 from(0, 10, 0);
  const float whole = glm::distance(from, Lesson::NewCamAt());
  EXPECT_NEAR(glm::distance(from, cam.position()), whole * 0.5f, 1e-3f);
  // The two distances add up to the whole only for a point on the straight segment; a detour would
  // make the sum larger.
  EXPECT_NEAR(glm::distance(from, cam.position()) + glm::distance(cam.position(), Lesson::NewCamAt()), whole, 1e-3f);
  EXPECT_FALSE(lesson.follow->enabled());

  // Seven more frames bring the time to 3.25 s, one frame past the end of the glide. The position
  // is then compared exactly, so stopping merely close to the target fails.
  lesson.te->RunFrames(7, 0.25f);
  EXPECT_EQ(cam.position(), Lesson::NewCamAt());
  // The bounds are loose on purpose: of the 90 degrees, more than 5 and less than 80 must have
  // been turned.
  const float left = DegreesBetween(cam.rotation(), newRotation);
  EXPECT_GT(left, 10.0f) << "the rotation turns at a tenth of the pace";
  EXPECT_LT(left, 85.0f) << "but it does turn";
  EXPECT_TRUE(lesson.follow->enabled());
}
