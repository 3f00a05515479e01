#pragma once
// The garage's prices and the rules both garages share: what a purchase costs, when the balance
// allows it, how far a rating may be raised, how the per-bus records come to be, and which bus a
// level may put the player in.

#include <glm/glm.hpp>

#include "game/core/BusDataS.h"

namespace engine {
class Random;
}

namespace game {

class SaveData;

class GarageRules {
 public:
  static constexpr int kPaintPrice = 1000;
  static constexpr int kWrapPrice = 1000;
  static constexpr int kRimsPrice = 500;
  static constexpr int kUpgradePrice = 500;
  static constexpr float kUpgradeStep = 0.2f;
  // The strongest a rating gets: the last bus of the catalogue starts at most here, and past it
  // the driving model gains nothing, so a further step would take coins for nothing.
  static constexpr float kRatingCap = 2.0f;
  static constexpr int kRimSets = 7;  // rim set 0 is the bus's own wheels

  // Every price is paid in whole coins from a balance that holds at least the price.
  static bool CanAfford(int balance, int price) { return price >= 0 && balance >= price; }

  // The record of catalogue bus `index` at first launch: nothing bought, not owned, and four
  // ratings each drawn in 0.1..0.2 and multiplied by index + 1, so later buses start stronger.
  static BusDataS NewRecord(int index, engine::Random& random);
  // Appends the records the catalogue has and the save lacks, in catalogue order; records the
  // save already holds stay as they are. Returns how many were added.
  static int AddMissingRecords(SaveData& record, int catalogueSize, engine::Random& random);

  // A rating below the cap can be raised by one step; the step stops at the cap.
  static bool CanRaise(float rating) { return rating < kRatingCap - 1e-4f; }
  static float Raised(float rating);

  // The catalogue bus a level puts the player in: the chosen one when it is owned, else the first
  // bus owned, else the first bus of the catalogue (the one every player drives before buying).
  static int DrivableBus(const SaveData& record, int busCount);
  static bool Owns(const SaveData& record, int bus);

  // How a rating reaches the driving model: a factor on the bus's own figure, 1 at rating 0 and
  // growing by `perRating` for each whole rating, up to the cap.
  static float DriveFactor(float rating, float perRating);
};

}  // namespace game
