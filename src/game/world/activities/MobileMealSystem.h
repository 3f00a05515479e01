#pragma once
// The driver's phone at a meal stop or a hotel: a meal menu and a drink menu. An order the coins
// in hand cover (nothing is taken: the stop's food is on the company) or one paid by watching a
// rewarded advert shows its order screen and plays a short scene: the purchase chime, the "enjoy"
// voice, the eating or drinking sound with its effect, "oh yeah". 4 s after the first order the
// phone closes, the bus is released and the rest button comes up.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/activities/Meals.h"

namespace engine {
class Registry;
}

namespace game {

class MobileMealSystem : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static constexpr int kDrinkReward = 4;  // the advert's reward numbers
  static constexpr int kMealReward = 5;
  static constexpr float kCloseSeconds = 4.0f;

  // The scene's phone; set at start if empty or left over from an earlier scene.
  static engine::Ref<MobileMealSystem> Instance;

  std::vector<engine::Ref<Meals>> meals;
  std::vector<engine::Ref<Meals>> drinks;
  engine::Ref<engine::Image> mealImg;
  engine::Ref<engine::Text> mealTitle;
  std::vector<engine::Ref<engine::Text>> mealItems;
  engine::Ref<engine::Image> DrinkImg;
  engine::Ref<engine::Text> DrinkTitle;
  std::vector<engine::Ref<engine::Text>> DrinkItems;
  ObjectRef MobilePanel1;  // meal menu
  ObjectRef MobilePanel2;  // meal order
  ObjectRef Mobile;        // the phone
  ObjectRef MobilePanel3;  // drink menu
  ObjectRef MobilePanel4;  // drink order
  ObjectRef MealParticle;
  ObjectRef DrinkParticle;

  void Start() override;
  void Update() override;

  void SelectMeal(int i);
  void SelectDrink(int i);
  void SelectMealWithAds(int i);
  void SelectDrinkWithAd(int i);
  void MealWithAd();
  void DrinkWithAd();
  void Finish();
  void EatingSound();
  void DrinkingSound();
  void OnYeahSound();
  void EnjoyYourMeal();
  void EnjoyYourDrink();

  bool finished() const { return alreadyFinished; }

  static void Register(engine::Registry& registry);

 private:
  void OrderMeal(int i);
  void OrderDrink(int i);
  void Order(const Meals& entry, engine::Image* image, engine::Text* title,
             const std::vector<engine::Ref<engine::Text>>& items);
  engine::Routine CloseLater(int session);

  int cm = 0;
  int cd = 0;
  bool alreadyFinished = false;
  bool phoneWasOpen_ = false;  // the phone was shown at the last frame
  int session_ = 0;            // times the phone has been opened anew after closing
};

}  // namespace game
