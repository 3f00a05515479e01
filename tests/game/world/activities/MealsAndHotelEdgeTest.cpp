// The phone's meals and drinks and the hotel's arrival on a small roadside scene: what the coins in
// hand allow, what the timeline of an order shows when, what a second order does once the phone
// has closed, and what the hotel trigger does with and without the airport flag.

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/world/activities/HotelActive.h"
#include "game/world/activities/Meals.h"
#include "game/world/activities/MobileMealSystem.h"
#include "game/world/activities/RoadsideTestScene.h"

using activity_test::RoadsideWorld;
using game::RoadsideScreen;

namespace {

// Builds the phone with its four screens, one meal and one drink on top of the roadside scene,
// with the bus held as it would be at a stop. The phone tests set the coins, place an order
// directly or through an advert, and run the clock. An accepted order swaps menu for order screen
// at once, and four seconds later the phone closes, the bus is released and the rest button
// appears, with the eating a second after that. The hotel test needs no phone and uses the plain
// scene.
struct PhoneWorld : RoadsideWorld {
  PhoneWorld() {
    engine::GameObject& phoneObject = Make("MealSystem");
    phone = &phoneObject.AddComponent<game::MobileMealSystem>();
    phone->Mobile = &Make("Mobile");
    phone->MobilePanel1 = &Make("MealMenu");
    phone->MobilePanel2 = &Make("MealOrder", false);
    phone->MobilePanel3 = &Make("DrinkMenu", false);
    phone->MobilePanel4 = &Make("DrinkOrder", false);
    phone->MealParticle = &Make("MealParticle", false);
    phone->DrinkParticle = &Make("DrinkParticle", false);
    phone->mealTitle = &Make("MealTitle").AddComponent<engine::Text>();
    phone->DrinkTitle = &Make("DrinkTitle").AddComponent<engine::Text>();
    // Two lines of text match the two items of each entry below.
    for (int line = 0; line < 2; ++line) {
      phone->mealItems.emplace_back(&Make("MealItem" + std::to_string(line)).AddComponent<engine::Text>());
      phone->DrinkItems.emplace_back(&Make("DrinkItem" + std::to_string(line)).AddComponent<engine::Text>());
    }
    // One meal and one drink make 0 the only valid index, which the out-of-range test relies on.
    phone->meals.emplace_back(&Entry("BURGER MEAL", 400, {"BURGER", "FRIES"}));
    phone->drinks.emplace_back(&Entry("COLA", 50, {"COLA", "ICE"}));
    body->isKinematic = true;  // held at the stop
    // A frame passes before any order, so the new components are running by then.
    te.Frames(1);
  }
  game::Meals& Entry(const std::string& name, int cost, std::vector<std::string> items) {
    auto& entry = Make(name).AddComponent<game::Meals>();
    entry.MealName = name;
    entry.cost = cost;
    entry.mealsName = std::move(items);
    return entry;
  }
  // A reference into the shared save data, so a test can set the balance directly. The tests that
  // order do so first and do not rely on a starting value.
  int& Coins() { return game::SaveData::Instance->UserCoins; }

  game::MobileMealSystem* phone = nullptr;
};

}  // namespace

TEST(MealsOnThePhone, AnOrderNeedsTheCoinsInHandAndTakesNone) {
  struct Case {
    const char* name;
    int coins;
    bool drink;
    bool ordered;
  };
  // The balance may equal the price: 400 coins buy the 400-coin meal and 399 do not.
  const Case cases[] = {
      {"a meal costing exactly the balance", 400, false, true},
      {"a meal one coin short", 399, false, false},
      {"a drink costing exactly the balance", 50, true, true},
      {"a drink with nothing in hand", 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhoneWorld s;
    s.Coins() = c.coins;
    if (c.drink) {
      // The phone starts on the meal menu, so the drink menu is brought up by hand; otherwise its
      // closing could not be seen.
      s.phone->MobilePanel1->SetActive(false);
      s.phone->MobilePanel3->SetActive(true);
      s.phone->SelectDrink(0);
    } else {
      s.phone->SelectMeal(0);
    }
    engine::GameObject* order = c.drink ? s.phone->MobilePanel4.Get() : s.phone->MobilePanel2.Get();
    engine::GameObject* menu = c.drink ? s.phone->MobilePanel3.Get() : s.phone->MobilePanel1.Get();
    engine::Text* title = c.drink ? s.phone->DrinkTitle.Get() : s.phone->mealTitle.Get();
    EXPECT_EQ(order->activeSelf(), c.ordered);
    EXPECT_EQ(menu->activeSelf(), !c.ordered);
    EXPECT_EQ(title->text, c.ordered ? (c.drink ? "COLA" : "BURGER MEAL") : "");
    EXPECT_EQ(s.LastEffect(), c.ordered ? "CurrencyItemPurchase" : "") << "no sound, no message when short";
    // Eight seconds outlast the whole timeline, so a late charge or a late closing after a refused
    // order would show up too.
    s.RunFor(8.0);
    EXPECT_EQ(s.Coins(), c.coins) << "the stop's food is on the company";
    EXPECT_EQ(s.phone->Mobile->activeSelf(), !c.ordered) << "the phone closes only after an order";
    // Closing the phone is what frees the bus, so a refused order leaves it held.
    EXPECT_EQ(s.body->isKinematic, !c.ordered);
    EXPECT_EQ(s.level->TimesShown(RoadsideScreen::TakeRestBtn), c.ordered ? 1 : 0);
  }
}

TEST(MealsOnThePhone, ThePhoneClosesAtFourSecondsAndTheEatingFollowsASecondLater) {
  PhoneWorld s;
  s.Coins() = 1000;
  const double ordered = s.Now();
  s.phone->SelectMeal(0);
  struct Moment {
    double at;  // seconds after the order
    bool phoneOpen, particle;
    int enjoy, eating, ohYeah;  // voices and sounds started so far
  };
  // The moments sit just before and after each change: the voice starts between 1.4 and 1.6 s, the
  // phone closes between 3.9 and 4.1 s, and the eating begins between 4.9 and 5.1 s. The last
  // voice is only bounded, between 5.1 and 6.6 s.
  const Moment moments[] = {
      {1.4, true, false, 0, 0, 0},  {1.6, true, false, 1, 0, 0},  {3.9, true, false, 1, 0, 0},
      {4.1, false, false, 1, 0, 0}, {4.9, false, false, 1, 0, 0}, {5.1, false, true, 1, 1, 0},
      {6.6, false, true, 1, 1, 1},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    // Runs only the time still missing, counted from the order, so rounding to whole frames does
    // not add up from one moment to the next. Going from 1.4 to 1.6 runs about 0.2 s.
    s.RunFor(ordered + m.at - s.Now());
    EXPECT_EQ(s.phone->Mobile->activeSelf(), m.phoneOpen);
    EXPECT_EQ(s.phone->MealParticle->activeSelf(), m.particle);
    EXPECT_EQ(s.Playing("EnjoyYourMeal") > 0, m.enjoy > 0);
    EXPECT_EQ(s.Playing("Eating") > 0, m.eating > 0);
    EXPECT_EQ(s.Playing("OhYeah") > 0, m.ohYeah > 0);
  }
}

TEST(MealsOnThePhone, ASecondOrderAfterThePhoneClosedNeitherReopensItNorShowsTheRestButtonAgain) {
  struct Case {
    const char* name;
    bool withAdvert;
  };
  const Case cases[] = {{"paid with coins", false}, {"paid by an advert", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhoneWorld s;
    s.Coins() = 1000;
    s.phone->SelectMeal(0);
    // Five seconds is past the closing at four, so the second order meets a phone that is already
    // shut.
    s.RunFor(5.0);
    ASSERT_FALSE(s.phone->Mobile->activeSelf());
    ASSERT_EQ(s.level->TimesShown(RoadsideScreen::TakeRestBtn), 1);
    s.body->isKinematic = true;  // held again by something else

    if (c.withAdvert) {
      // Choosing and ordering are separate steps on the advert path: this call only picks the
      // drink, and the reward's call places the order.
      s.phone->SelectDrinkWithAd(0);
      s.phone->DrinkWithAd();  // the advert's reward
    } else {
      s.phone->SelectDrink(0);
    }
    EXPECT_TRUE(s.phone->MobilePanel4->activeSelf()) << "the order screen changes while hidden";
    EXPECT_EQ(s.phone->DrinkTitle->text, "COLA");
    // Long enough to pass the second order's own closing time, when a second release or rest
    // button would appear.
    s.RunFor(8.0);
    EXPECT_FALSE(s.phone->Mobile->activeSelf());
    EXPECT_EQ(s.level->TimesShown(RoadsideScreen::TakeRestBtn), 1);
    EXPECT_TRUE(s.body->isKinematic) << "the second order's closing does nothing";
    EXPECT_TRUE(s.phone->DrinkParticle->activeSelf()) << "its sounds and effect still play";
  }
}

TEST(MealsOnThePhone, AnAdvertThatIsNotRewardedOrdersNothingAndAnOutOfRangeEntryIsIgnored) {
  PhoneWorld s;
  s.Coins() = 1000;
  s.phone->SelectMealWithAds(0);  // no reward comes
  s.phone->SelectMeal(3);
  s.phone->SelectDrink(-1);
  // An out-of-range choice must not leave the earlier choice of entry 0 waiting, or the reward on
  // the next line would order that meal.
  s.phone->SelectMealWithAds(7);
  s.phone->MealWithAd();
  // Any accepted order would have closed the phone and shown the rest button at four seconds, so
  // six are enough to prove that none was placed.
  s.RunFor(6.0);
  EXPECT_TRUE(s.phone->Mobile->activeSelf());
  EXPECT_TRUE(s.phone->MobilePanel1->activeSelf());
  EXPECT_FALSE(s.phone->MobilePanel2->activeSelf());
  EXPECT_EQ(s.level->TimesShown(RoadsideScreen::TakeRestBtn), 0);
}

TEST(HotelArrival, HoldsTheBusAndStartsTheCutsceneOnceTheAirportWithoutTheAnnouncement) {
  struct Case {
    const char* name;
    bool airport;
    bool player;
    int announcements;
  };
  const Case cases[] = {
      {"a hotel", false, true, 1},
      {"an airport", true, true, 0},
      {"a car at the hotel", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoadsideWorld s;
    auto& hotel = s.Make("HotelArrival").AddComponent<game::HotelActive>();
    hotel.Airport = c.airport;
    hotel.HotelCutScene = &s.Make("HotelCutScene", false);
    engine::GameObject& street = s.Make("StreetTraffic");
    engine::GameObject& guests = s.Make("Guests", false);
    hotel.p.emplace_back(&street);
    hotel.s.emplace_back(&guests);
    engine::BoxCollider& car = s.Car();
    // Both passes call the handler directly, so the arrival's own once-only guard has to stop the
    // second one.
    for (int pass = 0; pass < 2; ++pass) hotel.OnTriggerEnter(c.player ? *s.busCollider : car);
    s.te.Frames(1);
    // The airport differs from the hotel only in this count: the bus is held and the cutscene
    // starts in both, but the airport stays silent.
    EXPECT_EQ(s.Playing("ReachedHotel"), c.announcements) << "once, not at each pass";
    EXPECT_EQ(s.body->isKinematic, c.player);
    EXPECT_EQ(hotel.HotelCutScene->activeSelf(), c.player);
    // The arrival swaps the scenery: the traffic goes off and the guests come on, while a car
    // changes neither.
    EXPECT_EQ(street.activeSelf(), !c.player);
    EXPECT_EQ(guests.activeSelf(), c.player);
    // Only the bus sets the guard; after a car has passed twice it is still down.
    EXPECT_EQ(hotel.oneTime, c.player);
  }
}
