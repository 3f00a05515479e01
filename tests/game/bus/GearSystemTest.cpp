// The drive/reverse switch: the gearbox, the gear button the brake assist reads, the reverse
// beeper, and the switch to semi-automatic shortly after the start.

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioSource.h"
#include "game/bus/BusTestScene.h"
#include "game/bus/GearSystem.h"
#include "game/core/SoundManager.h"

using bus_test::BusWorld;

namespace {

// The scene is a bus with a vehicle, a sound manager holding a one second reverse clip, and the
// gear switch. Each press of Gear() is followed by a frame before the checks, which compare the
// switch's own forward flag with the vehicle's gear.
struct GearWorld : BusWorld {
  GearWorld() {
    GiveVehicle(false);
    sounds = &te->world().CreateObject("SoundManager").AddComponent<game::SoundManager>();
    sounds->Reverse = std::make_shared<engine::AudioClip>();
    sounds->Reverse->name = "Reverse";
    sounds->Reverse->length = 1.0f;
    gear = &te->world().CreateObject("GearSwitch").AddComponent<game::GearSystem>();
  }
  // Reads the manager's own reference each time, so null means that no beeper exists at that
  // moment.
  engine::GameObject* Beeper() const { return sounds->ReverseSound.Get(); }
  game::SoundManager* sounds = nullptr;
  game::GearSystem* gear = nullptr;
};

}  // namespace

TEST(GearSystem, TwoPressesFromDriveGiveReverseWithTheBeeperThenDriveWithoutIt) {
  GearWorld s;
  // Put in neutral first, so that the later check proves the press took the vehicle out of it.
  s.vehicle->neutral = true;
  s.gear->Gear();
  s.Frames(1);
  EXPECT_FALSE(s.gear->forward);
  EXPECT_EQ(s.vehicle->currentGear, -1);
  EXPECT_FALSE(s.vehicle->neutral);
  // Reverse is gear -1 with the slider at 1 and direction 2; drive, checked below, is gear 0 with
  // both at 0.
  EXPECT_FLOAT_EQ(s.gearButton->gearSlider, 1.0f);
  EXPECT_EQ(s.gearButton->gearDirection, 2);
  ASSERT_NE(s.Beeper(), nullptr);
  auto* beep = s.Beeper()->GetComponent<engine::AudioSource>();
  ASSERT_NE(beep, nullptr);
  EXPECT_EQ(beep->clip, s.sounds->Reverse);
  EXPECT_TRUE(beep->loop);
  EXPECT_TRUE(beep->isPlaying());

  s.vehicle->neutral = true;
  s.gear->Gear();
  s.Frames(1);
  EXPECT_TRUE(s.gear->forward);
  EXPECT_EQ(s.vehicle->currentGear, 0);
  EXPECT_FALSE(s.vehicle->neutral);
  EXPECT_FLOAT_EQ(s.gearButton->gearSlider, 0.0f);
  EXPECT_EQ(s.gearButton->gearDirection, 0);
  EXPECT_EQ(s.Beeper(), nullptr);
}

TEST(GearSystem, ASwitchThatStartsInReverseGoesToDriveFirstAndHasNoBeeperToRemove) {
  GearWorld s;
  // Only the flag is set by hand, so no beeper was ever made and the press to drive must cope with
  // having none.
  s.gear->forward = false;
  s.gear->Gear();
  s.Frames(1);
  EXPECT_TRUE(s.gear->forward);
  EXPECT_EQ(s.vehicle->currentGear, 0);
  EXPECT_EQ(s.Beeper(), nullptr);
  s.gear->Gear();
  s.Frames(1);
  EXPECT_NE(s.Beeper(), nullptr);
}

TEST(GearSystem, TheGearboxTurnsSemiAutomaticOneSecondAfterTheStart) {
  GearWorld s;
  // The two runs add up: still automatic at 0.95 s, semi-automatic by 1.05 s.
  s.RunFor(0.95);
  EXPECT_EQ(s.vehicle->gearbox, vehicle::GearboxMode::Automatic);
  s.RunFor(0.1);
  EXPECT_EQ(s.vehicle->gearbox, vehicle::GearboxMode::SemiAutomatic);
}
