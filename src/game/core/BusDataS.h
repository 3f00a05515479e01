#pragma once
// The saved garage state of one catalogue bus: what the player bought for it and its ratings.
// One record per catalogue entry lives in SaveData::busDatas, in catalogue order.

#include <utility>
#include <vector>

namespace game {

class BusDataS {
 public:
  // The values of a bus the player has not touched yet; the ratings are drawn by the garage's
  // first-launch set-up. Also the starting point of every element the save file reads.
  BusDataS() = default;
  BusDataS(int paintId, int rimsId, int wrapsIdValue, bool wrapsActiveValue, std::vector<bool> rims,
           std::vector<bool> paints, std::vector<bool> wraps, bool wifiValue, bool screensValue, bool mealsValue,
           bool seatsValue, bool unlockedValue, float engineValue, float brakesValue, float accerlationValue,
           float handlingValue)
      : PaintId(paintId),
        RimsId(rimsId),
        wrapsId(wrapsIdValue),
        wrapsActive(wrapsActiveValue),
        unlockedRims(std::move(rims)),
        unlockedpaints(std::move(paints)),
        unlockedWraps(std::move(wraps)),
        wifi(wifiValue),
        screens(screensValue),
        meals(mealsValue),
        seats(seatsValue),
        unlocked(unlockedValue),
        engine(engineValue),
        brakes(brakesValue),
        accerlation(accerlationValue),
        handling(handlingValue) {}

  bool operator==(const BusDataS&) const = default;

  int PaintId = 13;  // one past the 13 paints: no paint bought
  int RimsId = 8;    // beyond the 7 rim sets: no rims bought
  int wrapsId = 0;
  bool wrapsActive = true;
  std::vector<bool> unlockedRims = {true, false, false, false, false, false, false};  // 0: the bus's own wheels
  std::vector<bool> unlockedpaints = {true,  false, false, false, false, false, false,
                                      false, false, false, false, false, false};
  std::vector<bool> unlockedWraps = {true, false};
  bool wifi = false;
  bool screens = false;
  bool meals = false;
  bool seats = false;
  bool unlocked = false;
  float engine = 0.0f;  // ratings: 1.0 shows as 100 %
  float brakes = 0.0f;
  float accerlation = 0.0f;
  float handling = 0.0f;
};

}  // namespace game
