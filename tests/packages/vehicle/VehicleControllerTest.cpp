/*
 * Drives a simulated bus through short scenarios and checks speed, path, fuel, wheels and gears
 * against ranges. Each case builds its own VehicleRig, already settled on its wheels, then sets
 * fields on the vehicle or wheels, lets time pass through Drive, Run or RunUntil, and reads the
 * state left behind. Time is simulated in fixed steps, and the controls are written again before
 * each driven step. The bus starts near the origin facing +Z, so z is distance covered, x is
 * drift, and speeds are in km/h.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "packages/vehicle/ReplayDriver.h"
#include "packages/vehicle/VehicleRig.h"

using vehicle::VehicleControls;
using vehicle_test::VehicleRig;

namespace {

VehicleControls Throttle(float amount, float steer = 0.0f) {
  VehicleControls c;
  c.throttle = amount;
  c.steer = steer;
  return c;
}

VehicleControls FullBrake() {
  VehicleControls c;
  c.brake = 1.0f;
  return c;
}

// Heading of the bus about the vertical, degrees; positive turned right (from +Z toward +X).
float Heading(const VehicleRig& rig) {
  // Forward along +Z gives atan2(0, 1) = 0 degrees, and forward along +X gives atan2(1, 0) = 90.
  const glm::vec3 f = rig.bus->transform().forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

// Metres rolled from 50 km/h to a standstill with the brake floored.
float StopFrom50(VehicleRig& rig) {
  rig.AccelerateTo(50.0f);
  // Taken after the run-up, so the metres spent gathering speed are not counted.
  const glm::vec3 start = rig.position();
  rig.RunUntil(
      [&] {
        // RunUntil calls this before each step, so the brake is already down for the first step
        // after the run-up.
        rig.vehicle->controls = FullBrake();
        return rig.vehicle->speed < 0.1f;
      },
      30.0f);
  return glm::length(rig.position() - start);
}

}  // namespace

// What a 12 m, 13 t city bus must do, as ranges; the measured figures are printed for tuning.
TEST(VehicleSanity, ABusAcceleratesAndStopsLikeABus) {
  struct Case {
    const char* name;
    int wheels;
    std::function<float(VehicleRig&)> measure;
    float low;
    float high;
  };
  // AccelerateTo gives up after 60 simulated seconds and returns about that figure, so a bus that
  // never reaches 50 km/h fails the 25 s bound instead of hanging the test.
  const std::vector<Case> cases = {
      {"0 to 50 km/h, seconds, four wheels", 4, [](VehicleRig& r) { return r.AccelerateTo(50.0f); }, 8.0f, 25.0f},
      {"0 to 50 km/h, seconds, six wheels", 6, [](VehicleRig& r) { return r.AccelerateTo(50.0f); }, 8.0f, 25.0f},
      {"stop from 50 km/h, metres, four wheels", 4, StopFrom50, 15.0f, 40.0f},
      {"stop from 50 km/h, metres, six wheels", 6, StopFrom50, 15.0f, 40.0f},
  };
  for (const Case& c : cases) {
    VehicleRig rig(c.wheels);
    const float value = c.measure(rig);
    std::printf("  %-40s %6.2f\n", c.name, value);
    EXPECT_GE(value, c.low) << c.name;
    EXPECT_LE(value, c.high) << c.name;
    // Driving straight stays straight.
    EXPECT_NEAR(Heading(rig), 0.0f, 1.0f) << c.name;
    EXPECT_NEAR(rig.position().x, 0.0f, 0.5f) << c.name;
  }
}

TEST(VehicleSanity, ATopSpeedIsNotPassedAndCruiseControlLowersIt) {
  const float limits[] = {30.0f, 60.0f};
  for (float limit : limits) {
    VehicleRig rig;
    rig.vehicle->maxspeed = limit;
    float highest = 0.0f;
    rig.RunUntil(
        [&] {
          rig.vehicle->controls = Throttle(1.0f);
          highest = std::max(highest, rig.vehicle->speed);
          // Never done, so the run lasts the full 45 s and the peak covers any overshoot as well
          // as the settled speed.
          return false;
        },
        45.0f);
    // With a limit of 30, the peak may touch 31 and the final speed must be at least 27.
    EXPECT_LE(highest, limit + 1.0f) << limit;
    EXPECT_GE(rig.vehicle->speed, limit - 3.0f) << limit;  // and it does get there
  }
}

TEST(VehicleDrive, TheWheelsGiveNoDriveWithTheEngineOffOrTheTankDry) {
  struct Case {
    const char* name;
    bool engine;
    float fuel;
    bool moves;
  };
  // The first case is the control: the same throttle does move the bus, so standing still in the
  // other two comes from the engine or the tank.
  const Case cases[] = {
      {"engine running", true, 100.0f, true},
      {"engine off", false, 100.0f, false},
      {"tank dry", true, 0.0f, false},
  };
  for (const Case& c : cases) {
    VehicleRig rig;
    rig.vehicle->engineRunning = c.engine;
    rig.vehicle->fuelTank = c.fuel;
    rig.Drive(Throttle(1.0f), 4.0f);
    if (c.moves) {
      EXPECT_GT(rig.vehicle->speed, 10.0f) << c.name;
    } else {
      EXPECT_LT(rig.vehicle->speed, 0.5f) << c.name;
      EXPECT_LT(glm::length(rig.position()), 0.3f) << c.name;
    }
  }
}

TEST(VehicleDrive, SteeringRightTurnsTheBusRightAndTheLockNarrowsWithSpeed) {
  VehicleRig rig;
  rig.Drive(Throttle(0.4f, 1.0f), 4.0f);
  EXPECT_GT(Heading(rig), 10.0f);
  EXPECT_GT(rig.position().x, 0.5f);
  EXPECT_GT(rig.wheels[0]->steerAngle, 30.0f);  // near full lock at walking pace
  // Compared exactly, since the rig sets the steer flag on the front wheels only.
  EXPECT_EQ(rig.wheels[2]->steerAngle, 0.0f);   // the rear axle does not steer

  VehicleRig fast;
  fast.AccelerateTo(80.0f);
  // 0.6 s is 30 steps, enough for the wheels to swing to the narrowed lock. SteerLimit is read
  // after the drive, so it and the angle belong to the same moment.
  fast.Drive(Throttle(1.0f, 1.0f), 0.6f);
  EXPECT_LT(fast.wheels[0]->steerAngle, 20.0f);
  EXPECT_NEAR(fast.wheels[0]->steerAngle, fast.vehicle->SteerLimit(), 1.0f);
}

TEST(VehicleDrive, ReverseGearDrivesBackwards) {
  VehicleRig rig;
  // The throttle stays positive in reverse; the gear alone turns the motion toward -Z.
  rig.vehicle->ShiftTo(-1);
  rig.Drive(Throttle(0.6f), 4.0f);
  EXPECT_LT(rig.position().z, -2.0f);
  EXPECT_LT(rig.vehicle->SignedSpeed(), -3.0f);
  EXPECT_GT(rig.vehicle->speed, 3.0f);  // speed itself is never negative
  EXPECT_EQ(rig.vehicle->direction, -1);

  // A drive request takes it back to first, and neutral gives no drive at all.
  VehicleControls drive = Throttle(0.0f);
  drive.gear = vehicle::GearRequest::Drive;
  // One step with no throttle is enough for the request to be taken. Gears count from 0, so first
  // gear reads as 0.
  rig.Drive(drive, 0.02f);
  EXPECT_EQ(rig.vehicle->currentGear, 0);
  VehicleRig idle;
  idle.vehicle->neutral = true;
  idle.Drive(Throttle(1.0f), 3.0f);
  EXPECT_LT(idle.vehicle->speed, 0.5f);
}

TEST(VehicleDrive, ABrakedBusHoldsAndTheHandBrakeStopsIt) {
  VehicleRig rig;
  rig.AccelerateTo(30.0f);
  VehicleControls hand;
  hand.handbrake = true;
  // A bus that never stops returns about 20 s here and fails the 8 s bound.
  const float seconds = rig.RunUntil(
      [&] {
        rig.vehicle->controls = hand;
        return rig.vehicle->speed < 0.1f;
      },
      20.0f);
  EXPECT_LT(seconds, 8.0f);  // rear wheels only: slower than the service brake, but it stops
  const glm::vec3 parked = rig.position();
  // A further 100 steps with the hand brake on may shift the bus by less than 5 cm, so it must
  // hold as well as stop.
  rig.Drive(hand, 2.0f);
  EXPECT_LT(glm::length(rig.position() - parked), 0.05f);
}

TEST(VehicleDrive, WithCanControlOffTheDriversControlsAreIgnored) {
  VehicleRig rig;
  rig.vehicle->canControl = false;
  rig.Drive(Throttle(1.0f, 1.0f), 3.0f);
  EXPECT_LT(rig.vehicle->speed, 0.5f);
  EXPECT_EQ(rig.wheels[0]->steerAngle, 0.0f);
  // The same rig then drives off, which shows that the switch alone held it and that nothing stays
  // locked afterwards.
  rig.vehicle->canControl = true;
  rig.Drive(Throttle(1.0f), 3.0f);
  EXPECT_GT(rig.vehicle->speed, 5.0f);
}

TEST(VehicleFuel, FuelBurnsWithTheThrottleAndNotWithTheEngineOff) {
  struct Case {
    const char* name;
    bool engine;
    float throttle;
    float burntAtLeast;  // units over 10 s
    float burntAtMost;
  };
  // Bounds of 0 and 0 demand that not a drop is burnt. Floored, 0.7 to 0.9 units over 10 s is
  // about 0.08 a second.
  const Case cases[] = {
      {"engine off, idle", false, 0.0f, 0.0f, 0.0f},
      {"engine off, throttle floored", false, 1.0f, 0.0f, 0.0f},
      {"engine running, idle", true, 0.0f, 0.001f, 0.05f},
      {"engine running, half throttle", true, 0.5f, 0.3f, 0.5f},
      {"engine running, throttle floored", true, 1.0f, 0.7f, 0.9f},
  };
  for (const Case& c : cases) {
    VehicleRig rig;
    rig.vehicle->engineRunning = c.engine;
    // Read after the rig has settled with its engine running, so fuel burnt while settling is left
    // out.
    const float before = rig.vehicle->fuelTank;
    rig.Drive(Throttle(c.throttle), 10.0f);
    const float burnt = before - rig.vehicle->fuelTank;
    EXPECT_GE(burnt, c.burntAtLeast) << c.name;
    EXPECT_LE(burnt, c.burntAtMost) << c.name;
  }
}

TEST(VehicleFuel, TheTankNeverGoesBelowEmptyAndRefuelsToItsCapacity) {
  VehicleRig rig;
  // At roughly 0.08 units a second this runs out well within the 3 s, and the exact zero below
  // fails if the last step takes the tank under empty.
  rig.vehicle->fuelTank = 0.05f;
  rig.Drive(Throttle(1.0f), 3.0f);
  EXPECT_EQ(rig.vehicle->fuelTank, 0.0f);
  rig.vehicle->Refuel(30.0f);
  EXPECT_FLOAT_EQ(rig.vehicle->fuelTank, 30.0f);
  rig.vehicle->Refuel();
  EXPECT_FLOAT_EQ(rig.vehicle->fuelTank, rig.vehicle->fuelCapacity);
}

TEST(VehicleWheel, ADeflatedFrontLeftWheelLowersThatCornerPullsLeftAndSlows) {
  VehicleRig flat;
  VehicleRig sound;
  // Points low on the body, 2.2 m ahead of the front axle, where a dip at one front wheel shows
  // more than at the axle itself.
  const glm::vec3 frontLeftCorner(-1.2f, 0.3f, 5.5f);
  const glm::vec3 frontRightCorner(1.2f, 0.3f, 5.5f);
  flat.wheels[0]->deflated = true;
  // The tyre goes flat after the rig has settled, so the body needs this second to sink. The sound
  // bus is already at rest and needs no matching run.
  flat.Run(1.0f);
  const float drop = sound.HeightOf(frontLeftCorner) - flat.HeightOf(frontLeftCorner);
  EXPECT_GT(drop, 0.06f);
  EXPECT_GT(flat.HeightOf(frontRightCorner), flat.HeightOf(frontLeftCorner) + 0.04f);
  // Both buses get the same throttle and no steering, so any difference in heading or speed comes
  // from the flat tyre.
  for (VehicleRig* rig : {&flat, &sound}) rig->Drive(Throttle(0.6f), 12.0f);
  EXPECT_LT(Heading(flat), -2.0f);  // turned toward the flat side
  EXPECT_LT(flat.position().x, -0.5f);
  EXPECT_NEAR(Heading(sound), 0.0f, 0.5f);
  EXPECT_LT(flat.vehicle->speed, sound.vehicle->speed - 2.0f);
}

TEST(VehicleWheel, TheWheelObjectsFollowTheWheelsSpinAndSteering) {
  VehicleRig rig;
  engine::Transform& frontLeft = rig.wheels[0]->transform();
  engine::Transform& rearLeft = rig.wheels[2]->transform();
  // The wheel's object moves with the suspension, so the fixed point comes from the wheel. With a
  // compression of 0.05, for example, the object should hang 0.15 below it.
  const glm::vec3 mount = rig.wheels[0]->mountPosition();
  // At rest the wheel hangs below its mount by the suspension's length.
  EXPECT_NEAR(frontLeft.localPosition().y, mount.y - (0.2f - rig.wheels[0]->compression), 0.01f);
  rig.Drive(Throttle(0.5f, 1.0f), 1.0f);
  // Steered: the front wheel's forward points right of the bus's, the rear's does not.
  const glm::vec3 busRight = rig.bus->transform().right();
  EXPECT_GT(glm::dot(frontLeft.forward(), busRight), 0.3f);
  // A rolling wheel's forward swings through the vertical, so its height part is dropped and only
  // the sideways part is compared.
  EXPECT_NEAR(glm::dot(rearLeft.forward() * glm::vec3(1, 0, 1), busRight), 0.0f, 0.05f);
  // Rolling: the rear wheel's rotation about its axle changes step to step.
  const glm::quat before = rearLeft.localRotation();
  rig.Drive(Throttle(0.5f), 0.1f);
  // For unit quaternions this is the cosine of half the angle between them, so below 0.9999 means
  // a turn of more than about 1.6 degrees. The absolute value is needed because q and -q are the
  // same rotation.
  EXPECT_LT(std::fabs(glm::dot(before, rearLeft.localRotation())), 0.9999f);
  EXPECT_GT(rig.wheels[2]->rpm, 10.0f);
}

TEST(VehicleSuspension, ShorterSuspensionLowersTheBodyAndLongerRaisesIt) {
  VehicleRig rig;
  const float normal = rig.position().y;
  for (auto* w : rig.wheels) w->suspensionDistance = 0.05f;
  rig.Run(1.5f);
  const float lowered = rig.position().y;
  EXPECT_LT(lowered, normal - 0.08f);
  // 0.21 is 1 cm more than the 0.2 the wheel test counts from, hence the height of normal + 0.01
  // expected below.
  for (auto* w : rig.wheels) w->suspensionDistance = 0.21f;
  rig.Run(1.5f);
  EXPECT_NEAR(rig.position().y, normal + 0.01f, 0.02f);
}

TEST(VehicleSuspension, TheBusStandsAndDrivesTheSameOnAMeshRoadAsOnASlab) {
  VehicleRig slab;
  VehicleRig road(4, VehicleRig::Ground::MeshRoad);
  EXPECT_TRUE(road.wheels[0]->isGrounded);
  EXPECT_NEAR(road.position().y, slab.position().y, 0.01f);
  EXPECT_NEAR(road.AccelerateTo(50.0f), slab.AccelerateTo(50.0f), 0.3f);
  // 100 m on, across many triangles and far from the slab's centre, both still ride level.
  EXPECT_GT(road.position().z, 80.0f);
  EXPECT_NEAR(road.position().y, slab.position().y, 0.02f);
  // The bus's origin lies at road level once settled, and both grounds have their surface at y =
  // 0.
  EXPECT_NEAR(slab.position().y, 0.0f, 0.03f);
}

TEST(VehicleSuspension, AKinematicBodyIsLeftWhereTheGameHoldsIt) {
  VehicleRig rig;
  rig.AccelerateTo(20.0f);
  // Both velocities are cleared before the switch, so the hold begins from rest and not from 20
  // km/h.
  rig.body->SetVelocity(glm::vec3(0.0f));
  rig.body->SetAngularVelocity(glm::vec3(0.0f));
  rig.body->isKinematic = true;
  rig.Run(0.1f);
  const glm::vec3 held = rig.position();
  rig.Drive(Throttle(1.0f), 2.0f);
  EXPECT_LT(glm::length(rig.position() - held), 1e-3f);
  EXPECT_LT(rig.vehicle->speed, 0.1f);  // held still, it reads still
  // Released, the same throttle must move it more than 1 m, so the flag alone was holding it.
  rig.body->isKinematic = false;
  rig.Drive(Throttle(1.0f), 2.0f);
  EXPECT_GT(glm::length(rig.position() - held), 1.0f);
}

TEST(VehicleGearbox, TheAutomaticBoxChangesUpAsTheBusGathersSpeed) {
  VehicleRig rig;
  std::vector<int> gears;
  rig.RunUntil(
      [&] {
        rig.vehicle->controls = Throttle(1.0f);
        // Adds a gear only when it changes, so the list is the order of gears used and not one
        // entry per step.
        if (gears.empty() || gears.back() != rig.vehicle->currentGear) gears.push_back(rig.vehicle->currentGear);
        return rig.vehicle->speed > 70.0f;
      },
      60.0f);
  ASSERT_GE(gears.size(), 3u);
  // Starting in 0 and rising by one each time: 0, 1, 2 passes, 0, 2 fails for a skipped gear, and
  // 0, 1, 0 fails for a drop back.
  for (size_t i = 0; i < gears.size(); ++i) EXPECT_EQ(gears[i], static_cast<int>(i));
  EXPECT_LE(rig.vehicle->engineRpm, rig.vehicle->maxEngineRpm);
}

TEST(VehicleReplay, APlayedBackRecordingDrivesAnotherBusTheSameWay) {
  VehicleRig original;
  VehicleRig copy;
  auto& recorder = original.bus->AddComponent<vehicle::ReplayDriver>();
  auto& player = copy.bus->AddComponent<vehicle::ReplayDriver>();
  recorder.Record();
  // A drive with a bit of everything: away, a bend each way, a brake.
  original.Drive(Throttle(1.0f), 3.0f);
  original.Drive(Throttle(0.6f, 0.8f), 2.0f);
  original.Drive(Throttle(0.6f, -0.8f), 2.0f);
  original.Drive(FullBrake(), 1.0f);
  original.Run(0.02f);  // the last step's controls are taken down in the next one
  recorder.Stop();
  // The drive is 3 + 2 + 2 + 1 = 8 s, or 400 steps, plus the extra one; 390 leaves a little slack.
  ASSERT_GT(recorder.recording.size(), 390u);

  player.recording = recorder.recording;
  player.Play();
  // The copy lives in its own engine and has stood still since settling, so both buses begin from
  // the same state.
  copy.RunUntil([&] { return !player.isPlaying(); }, 20.0f);
  EXPECT_EQ(player.playhead(), static_cast<int>(recorder.recording.size()));
  // Guards the comparison below, which two buses that never moved would also pass.
  EXPECT_GT(glm::length(original.position()), 30.0f);
  EXPECT_LT(glm::length(copy.position() - original.position()), 0.5f);
  EXPECT_NEAR(Heading(copy), Heading(original), 1.0f);
  EXPECT_EQ(copy.vehicle->controls.throttle, 0.0f);  // released at the end
}
