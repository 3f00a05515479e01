#pragma once
// The fuel station's panel and the refill, one per gameplay scene: the slider picks the share of
// the missing fuel to pay for (4 coins a unit, a full tank being 100 units), the pump's display
// and the tank gauge follow the slider and the tank, and a purchase with coins or an advert tops
// the tank up a little every frame while the bus is held, then lets it go with
// "FUEL HAS REFILED NOW YOU CAN MOVE AHEAD".

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animation;
class Image;
class Registry;
class Slider;
class Text;
}  // namespace engine

namespace game {

class FuelStationSystem : public engine::Component {
 public:
  // What the code takes as a full tank, whatever the vehicle's own capacity.
  static constexpr float kFullTank = 100.0f;
  static constexpr float kCoinsPerUnit = 4.0f;
  static constexpr float kRefillPerFrame = 0.15f;  // units a rendered frame, not scaled by time
  static constexpr int kFullTankCoins = 400;       // BuyFuel's fixed price

  engine::Ref<engine::Image> FuelIndicator;  // filled to the slider; red to green
  engine::Ref<engine::Text> FuelAmount;      // litres chosen
  engine::Ref<engine::Text> FuelCost;        // the price
  engine::Ref<engine::Text> BuyBtnText;      // the price on the buy button
  engine::Ref<engine::Slider> FuelSlider;    // 0..1: the share of the missing fuel to buy
  float price = 0.0f;                        // coins: litres chosen x 4, every frame
  float t = 0.0f;                            // the slider value of this frame
  glm::u8vec4 color{0, 0, 0, 255};           // the indicator's colour of this frame
  engine::Ref<engine::Animation> anim;       // the pump's amount display, scrubbed by the slider
  std::string animname;
  std::string animname1;  // the tank gauge needle, scrubbed by the tank level
  engine::Ref<engine::Animation> anim1;
  engine::Ref<engine::Image> FuelSlider2;  // follows the tank during the refill
  engine::Ref<engine::GameObject> FL;      // the nozzle and hose, shown while fuel flows

  static engine::Ref<FuelStationSystem> Instance;

  void Start() override;
  void Update() override;

  // The missing fuel, 100 - the tank; the panel runs it as it opens.
  void CalculateFuelRequirment();
  // Pays `price` (floored) if the balance covers it unfloored, and starts the refill.
  void BuyFuelWithCoin();
  // Asks the advert facade for a rewarded advert (reward 6); its reward calls BuyFuelWithVideo.
  void BuyFuelVideo();
  // The advert-paid purchase: the refill without coins.
  void BuyFuelWithVideo();
  // A full tank at once for 400 coins: no refill, no panel change.
  void BuyFuel();
  void FillFuel() {}
  void ActivityCompleted();

  // A refill is running: the bus is held until it ends.
  bool refilling() const { return refilling_; }
  float requiredFuel() const { return requiredFuelAmount; }

  static void Register(engine::Registry& registry);

 private:
  void StartRefill();
  engine::Routine fuelRefling();
  float SliderValue() const;

  float requiredFuelAmount = 0.0f;
  bool refilling_ = false;
};

}  // namespace game
