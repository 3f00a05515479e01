#pragma once
// The career station map of the main menu: the player picks the departure station on the region
// map, sees an estimate of a route from it (distance, driving time, passengers and fare) and starts
// the career level. It sits beside the main menu manager, whose loading screen starts the level.
// The pick is final while the map exists; the progress record is reloaded when the map is created
// or shown and saved after every change made here.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class Country;

class CarrerModeManager : public engine::Component {
 public:
  using TextRef = engine::Ref<engine::Text>;
  using ObjectRef = engine::Ref<engine::GameObject>;

  // The gameplay scene every career level runs in, and the mode the record names it by.
  static constexpr const char* kCareerScene = "CarrerMode";
  static constexpr const char* kCareerMode = "Carrer";
  // The estimate: kilometres per map unit, the speed its time assumes (km/h), the passengers it
  // draws (kMinPassengers to kMaxPassengers, both included) and the fare per passenger (coins).
  static constexpr float kKilometresPerUnit = 1.0f;
  static constexpr float kEstimateSpeed = 90.0f;
  static constexpr int kMinPassengers = 20;
  static constexpr int kMaxPassengers = 27;
  static constexpr int kFarePerPassenger = 45;
  // The counting animation's time scale (SmoothCount: 10 gives 300 frames).
  static constexpr float kCountTime = 10.0f;

  std::vector<engine::Ref<Country>> Countries;  // the regions
  int currentCountry = 0;                       // index of the region shown
  TextRef Station1;                             // departure name
  TextRef Station2;                             // destination label; not written here
  bool station1Selected = false;                // a departure has been picked
  TextRef distance;                             // "N KM"
  TextRef TimeTxt;                              // "M MIN"
  TextRef passengerCount;                       // counts up (SmoothCount on the same object)
  TextRef Money;                                // counts up (SmoothCount on the same object)
  std::shared_ptr<engine::Sprite> Selected;     // given to the picked station's button
  engine::Ref<engine::Button> playBtn;          // its Animator is the attention pulse
  ObjectRef Hand1;                              // pointer hint before the pick
  ObjectRef Hand2;                              // pointer hint after the pick
  // The driver card; not written here.
  std::vector<std::shared_ptr<engine::Sprite>> avatars;
  engine::Ref<engine::Image> avatar;
  TextRef DriverName;
  TextRef CompanyName;

  void OnEnable() override;
  void Update() override;

  // Reloads the progress record.
  void UpdateRight();
  // Picks station `id` of the shown region as the departure; ignored once one is picked.
  void SelectStation(int id);
  // Shows the route estimate between stations `s1` and `s2` of the shown region and stores its fare.
  void MakeLine(int s1, int s2);
  // Starts the career level through the main menu's loading screen.
  void StartGame();

  // The picked departure id (0 before a pick).
  int departure() const { return sat1; }

  static void Register(engine::Registry& registry);

 private:
  Country* CurrentCountry() const;
  // The other station of the shown region nearest to `id` on the map; -1 when there is none.
  int NearestStation(int id) const;
  void ShowEstimate(int passengers);
  // The main menu's career map panel: its showing reloads the record.
  bool MapPanelShown() const;

  int sat1 = 0;
  [[maybe_unused]] int sat2 = 0;  // not written by any operation
  bool panelWasShown_ = false;
};

}  // namespace game
