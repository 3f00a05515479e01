#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "packages/vehicle/GearButton.h"
#include "packages/vehicle/PedalButton.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleWheel.h"
#include "support/TestEngine.h"

using namespace vehicle;

// The shipped test track: the PlayerBus prefab drives from its on-screen pedals and the camera
// follows it in both views.
TEST(VehicleDrivingRange, ThePedalsDriveTheBusAndTheCameraFollowsIt) {
  testing_support::TestEngine te;
  te->scenes().LoadScene("DrivingRange");
  te->RunFrames(50, 0.02f);
  VehicleController* bus = VehicleController::ActivePlayer(te->world());
  ASSERT_NE(bus, nullptr);
  ASSERT_EQ(bus->wheels.size(), 4u);
  EXPECT_TRUE(bus->wheels[0]->steer);
  EXPECT_TRUE(bus->wheels[0]->transform().position().x < 0.0f);  // index 0 is the front left
  EXPECT_TRUE(bus->wheels[0]->isGrounded);
  EXPECT_NEAR(bus->transform().position().y, 0.0f, 0.05f);  // on its wheels, the model on the ground

  PedalButton* gas = PedalButton::Accelerator(te->world());
  ASSERT_NE(gas, nullptr);
  // The range starts with the engine off: a pedal press starts it, which takes the engine
  // button's one-second animation; the bus then drives on the held pedal.
  gas->Press();
  for (int frame = 0; frame < 150 && !bus->engineRunning; ++frame) te->RunFrames(1, 0.02f);
  ASSERT_TRUE(bus->engineRunning);
  te->RunFrames(300, 0.02f);
  EXPECT_GT(bus->speed, 25.0f);
  EXPECT_GT(bus->transform().position().z, 20.0f);

  VehicleCamera* camera = VehicleCamera::ActivePlayerCamera(te->world());
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->camera(), nullptr);
  EXPECT_EQ(camera->Followed(), bus);
  const glm::vec3 behind = bus->transform().position() - camera->transform().position();
  EXPECT_GT(glm::dot(behind, bus->transform().forward()), 8.0f);  // behind the bus, looking on
  EXPECT_GT(glm::dot(camera->transform().forward(), bus->transform().forward()), 0.8f);

  camera->ToggleMode();
  te->RunFrames(1, 0.02f);
  const glm::vec3 eye = bus->transform().InverseTransformPoint(camera->transform().position());
  EXPECT_NEAR(eye.z, camera->cabinEye.z, 0.3f);  // in the driver's seat
  EXPECT_NEAR(eye.y, camera->cabinEye.y, 0.3f);

  gas->Release();
  PedalButton* brake = PedalButton::Brake(te->world());
  ASSERT_NE(brake, nullptr);
  brake->Press();
  te->RunFrames(400, 0.02f);
  EXPECT_LT(bus->speed, 0.5f);
  ASSERT_NE(GearButton::Active(te->world()), nullptr);
}
