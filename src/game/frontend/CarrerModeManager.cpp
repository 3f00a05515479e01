#include "game/frontend/CarrerModeManager.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/bus/SmoothCount.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/frontend/Country.h"
#include "game/frontend/LoadingScreenManager.h"
#include "game/frontend/MainMenuManager.h"

namespace game {

namespace {

void Write(const CarrerModeManager::TextRef& label, const std::string& text) {
  if (label) label->text = text;
}

void Show(const CarrerModeManager::ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Whole units, rounded half away from zero.
std::string Whole(float value) { return std::to_string(std::llround(value)); }

engine::Button* StationButton(const Country& country, int id) {
  if (id < 0 || static_cast<size_t>(id) >= country.stations.size()) return nullptr;
  return country.stations[static_cast<size_t>(id)].Get();
}

const engine::RectTransform* MapRect(const Country& country, int id) {
  engine::Button* button = StationButton(country, id);
  return button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// Distance between the pivots of two map buttons, in the units of the panel they are laid out in
// (a scaled map keeps its distances).
float MapDistance(const engine::RectTransform& a, const engine::RectTransform& b) {
  const engine::RectFrame frameA = a.Frame();
  const engine::RectFrame frameB = b.Frame();
  // The frame's scale includes the button's own scale; the panel's is what lies above it.
  const glm::vec2 own = glm::vec2(a.transform().localScale());
  glm::vec2 panelScale = frameA.scale;
  if (own.x != 0.0f && own.y != 0.0f) panelScale /= own;
  if (panelScale.x == 0.0f || panelScale.y == 0.0f) return glm::length(frameA.origin - frameB.origin);
  return glm::length((frameA.origin - frameB.origin) / panelScale);
}

// Counts a label up to `value` with its SmoothCount, or writes the value when it has none.
void CountUp(const CarrerModeManager::TextRef& label, int value) {
  if (!label) return;
  if (auto* counter = label->gameObject().GetComponent<SmoothCount>())
    counter->StartSmoothCount(CarrerModeManager::kCountTime, static_cast<float>(value), 0.0f);
  else
    label->text = std::to_string(value);
}

}  // namespace

// The map's creation and every time this object is shown.
void CarrerModeManager::OnEnable() {
  UpdateRight();
  panelWasShown_ = MapPanelShown();
}

// The map panel itself is opened by the menu's buttons: its showing reloads the record too.
void CarrerModeManager::Update() {
  const bool shown = MapPanelShown();
  if (shown && !panelWasShown_) UpdateRight();
  panelWasShown_ = shown;
}

bool CarrerModeManager::MapPanelShown() const {
  const auto* menu = gameObject().GetComponent<MainMenuManager>();
  return menu != nullptr && menu->CarrerMode && menu->CarrerMode->activeInHierarchy();
}

void CarrerModeManager::UpdateRight() { SaveLoadManager::LoadGame(); }

Country* CarrerModeManager::CurrentCountry() const {
  if (currentCountry < 0 || static_cast<size_t>(currentCountry) >= Countries.size()) return nullptr;
  return Countries[static_cast<size_t>(currentCountry)].Get();
}

void CarrerModeManager::SelectStation(int id) {
  if (station1Selected) return;
  Country* country = CurrentCountry();
  // A button wired to a station the region does not name picks nothing.
  if (country == nullptr || id < 0 || static_cast<size_t>(id) >= country->StationNames.size()) return;
  const std::string& name = country->StationNames[static_cast<size_t>(id)];

  Write(Station1, name);
  station1Selected = true;
  sat1 = id;
  if (engine::Button* button = StationButton(*country, id)) {
    engine::Image* image =
        button->targetGraphic ? button->targetGraphic.Get() : button->gameObject().GetComponent<engine::Image>();
    if (image != nullptr && Selected) image->sprite = Selected;
  }

  SaveData::Instance->sat1 = id;
  SaveData::Instance->currentPath = name;
  SaveLoadManager::SaveGame();

  if (playBtn) {
    playBtn->interactable = true;
    if (auto* pulse = playBtn->gameObject().GetComponent<engine::Animator>()) pulse->SetEnabled(true);
  }
  Show(Hand2, true);
  Show(Hand1, false);

  // The destination is chosen later, on the level's job board; until then the map shows what a
  // trip to the nearest neighbour of the departure would be like.
  if (const int neighbour = NearestStation(id); neighbour >= 0) MakeLine(id, neighbour);
}

int CarrerModeManager::NearestStation(int id) const {
  const Country* country = CurrentCountry();
  if (country == nullptr) return -1;
  const engine::RectTransform* from = MapRect(*country, id);
  if (from == nullptr) return -1;
  int nearest = -1;
  float best = std::numeric_limits<float>::infinity();
  for (int other = 0; other < static_cast<int>(country->stations.size()); ++other) {
    const engine::RectTransform* to = other == id ? nullptr : MapRect(*country, other);
    if (to == nullptr) continue;
    const float d = MapDistance(*from, *to);
    if (d < best) {
      best = d;
      nearest = other;
    }
  }
  return nearest;
}

void CarrerModeManager::MakeLine(int s1, int s2) {
  const Country* country = CurrentCountry();
  const engine::RectTransform* from = country ? MapRect(*country, s1) : nullptr;
  const engine::RectTransform* to = country ? MapRect(*country, s2) : nullptr;
  if (from == nullptr || to == nullptr) return;

  const float kilometres = MapDistance(*from, *to) * kKilometresPerUnit;
  Write(distance, Whole(kilometres) + " KM");
  Write(TimeTxt, Whole(kilometres / kEstimateSpeed * 60.0f) + " MIN");
  ShowEstimate(engine().random().Range(kMinPassengers, kMaxPassengers + 1));
}

void CarrerModeManager::ShowEstimate(int passengers) {
  const int fare = passengers * kFarePerPassenger;
  CountUp(passengerCount, passengers);
  CountUp(Money, fare);
  SaveData::Instance->routeReward = fare;
  SaveLoadManager::SaveGame();
}

void CarrerModeManager::StartGame() {
  SaveData::Instance->currentMode = kCareerMode;
  SaveLoadManager::SaveGame();

  const auto* menu = gameObject().GetComponent<MainMenuManager>();
  if (menu == nullptr) menu = world().FindObjectOfType<MainMenuManager>(true);
  if (menu == nullptr || !menu->LoadingScreen) return;
  // The name goes in before the activation: the loading screen takes it as it is switched on.
  if (auto* loading = menu->LoadingScreen->GetComponent<LoadingScreenManager>()) loading->currentScene = kCareerScene;
  menu->LoadingScreen->SetActive(true);
}

void CarrerModeManager::Register(engine::Registry& registry) {
  using M = CarrerModeManager;
  registry.Add<M>("CarrerModeManager")
      .Field("Countries", &M::Countries)
      .Field("currentCountry", &M::currentCountry)
      .Field("Station1", &M::Station1)
      .Field("Station2", &M::Station2)
      .Field("station1Selected", &M::station1Selected)
      .Field("distance", &M::distance)
      .Field("TimeTxt", &M::TimeTxt)
      .Field("passengerCount", &M::passengerCount)
      .Field("Money", &M::Money)
      .Field("Selected", &M::Selected)
      .Field("playBtn", &M::playBtn)
      .Field("Hand1", &M::Hand1)
      .Field("Hand2", &M::Hand2)
      .Field("avatars", &M::avatars)
      .Field("avatar", &M::avatar)
      .Field("DriverName", &M::DriverName)
      .Field("CompanyName", &M::CompanyName)
      .Op("UpdateRight", &M::UpdateRight)
      .Op("SelectStation", &M::SelectStation)
      .Op("MakeLine", &M::MakeLine)
      .Op("StartGame", &M::StartGame);
}

}  // namespace game
