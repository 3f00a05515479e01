/*
 * Describes the sound manager and the rain source holder to the engine's registry, giving text
 * names to their members. A constant table pairs each clip's name with a pointer to the member
 * that holds it, and one function walks that table after naming the audio sources, volumes and
 * other fields by hand. It then names the operations that can be called on the manager and ends
 * with the rain component. No sound is played and no live component is touched here.
 */
#include "game/core/RegisterSoundComponents.h"

#include <utility>

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "game/core/RainSoundSystem.h"
#include "game/core/SoundManager.h"

namespace game {

namespace {

using ClipField = std::pair<const char*, SoundManager::Clip SoundManager::*>;

// Scene files set each clip by its field name, with the clip's asset name as the value.
constexpr ClipField kClipFields[] = {
    {"MainMenuMusic", &SoundManager::MainMenuMusic},
    {"GamePlayMusic", &SoundManager::GamePlayMusic},
    {"GameplayMusic2", &SoundManager::GameplayMusic2},
    {"GameplayMusic3", &SoundManager::GameplayMusic3},
    {"GameplayMusic4", &SoundManager::GameplayMusic4},
    {"GameplayMusic5", &SoundManager::GameplayMusic5},
    {"GameSplash", &SoundManager::GameSplash},
    {"LevelComplete", &SoundManager::LevelComplete},
    {"LevelFailed", &SoundManager::LevelFailed},
    {"ButtonPress", &SoundManager::ButtonPress},
    {"CountDown", &SoundManager::CountDown},
    {"CurrencyItemPurchase", &SoundManager::CurrencyItemPurchase},
    {"VirtualItemPurchase", &SoundManager::VirtualItemPurchase},
    {"TurnLeft", &SoundManager::TurnLeft},
    {"ExitLeft", &SoundManager::ExitLeft},
    {"TurnRight", &SoundManager::TurnRight},
    {"ExitRight", &SoundManager::ExitRight},
    {"GoForward", &SoundManager::GoForward},
    {"StartJourney", &SoundManager::StartJourney},
    {"BreakTime", &SoundManager::BreakTime},
    {"StartEngine", &SoundManager::StartEngine},
    {"OpenDoor", &SoundManager::OpenDoor},
    {"CloseDoor", &SoundManager::CloseDoor},
    {"AC", &SoundManager::AC},
    {"Reverse", &SoundManager::Reverse},
    {"JourneyStarted", &SoundManager::JourneyStarted},
    {"EngineRev", &SoundManager::EngineRev},
    {"RemoteSound", &SoundManager::RemoteSound},
    {"AccidentSound", &SoundManager::AccidentSound},
    {"ReachedBusStop", &SoundManager::ReachedBusStop},
    {"CoinAddingSound", &SoundManager::CoinAddingSound},
    {"CourtesyModeAnnoucment", &SoundManager::CourtesyModeAnnoucment},
    {"TrainJunction", &SoundManager::TrainJunction},
    {"PoliceHCheckPost", &SoundManager::PoliceHCheckPost},
    {"AirBrake", &SoundManager::AirBrake},
    {"Meal", &SoundManager::Meal},
    {"Horn1Sound", &SoundManager::Horn1Sound},
    {"Horn2Sound", &SoundManager::Horn2Sound},
    {"Horn3Sound", &SoundManager::Horn3Sound},
    {"HotelToAirport", &SoundManager::HotelToAirport},
    {"BusStationToWaterfall", &SoundManager::BusStationToWaterfall},
    {"CityToSchool", &SoundManager::CityToSchool},
    {"AirportToHotel", &SoundManager::AirportToHotel},
    {"WaterfallToCity", &SoundManager::WaterfallToCity},
    {"smallWin", &SoundManager::smallWin},
    {"HotelAnnoucment", &SoundManager::HotelAnnoucment},
    {"Slang1", &SoundManager::Slang1},
    {"Slang2", &SoundManager::Slang2},
    {"Slang3", &SoundManager::Slang3},
    {"Slang4", &SoundManager::Slang4},
    {"Slang5", &SoundManager::Slang5},
    {"Slang6", &SoundManager::Slang6},
    {"Slang7", &SoundManager::Slang7},
    {"Slang8", &SoundManager::Slang8},
    {"TurnOnAc", &SoundManager::TurnOnAc},
    {"Eating", &SoundManager::Eating},
    {"OnYeah", &SoundManager::OnYeah},
    {"EnjoyYourMeal", &SoundManager::EnjoyYourMeal},
    {"Drink", &SoundManager::Drink},
    {"Drinking", &SoundManager::Drinking},
    {"EnjoyYourDrink", &SoundManager::EnjoyYourDrink},
    {"FootStepSound", &SoundManager::FootStepSound},
    {"TireBlow", &SoundManager::TireBlow},
    {"TireFlat", &SoundManager::TireFlat},
    {"AirLeak", &SoundManager::AirLeak},
    {"JackPress", &SoundManager::JackPress},
    {"JackRelease", &SoundManager::JackRelease},
    {"JackPlace", &SoundManager::JackPlace},
    {"ScrewDrill", &SoundManager::ScrewDrill},
    {"JackHandle", &SoundManager::JackHandle},
    {"SwooshSound", &SoundManager::SwooshSound},
    {"FuelRefling", &SoundManager::FuelRefling},
    {"CarWash", &SoundManager::CarWash},
};

}  // namespace

// Needs no SoundManager object, since it passes only names and member pointers. Scene files know
// the text and not the C++ member, so a member can be renamed freely while its text stays, but a
// changed text no longer matches the scenes that use the old one.
void RegisterSoundComponents(engine::Registry& registry) {
  // Kept in a variable because the clip loop cannot be part of one chained expression; the fields,
  // the clips and the operations below all add to this same SoundManager entry.
  auto manager = registry.Add<SoundManager>("SoundManager");
  // The clip table can hold only members of type SoundManager::Clip, so a member of any other type
  // has to be named in this chain.
  manager.Field("BgAudioSource", &SoundManager::BgAudioSource)
      .Field("SfxAudioSource", &SoundManager::SfxAudioSource)
      .Field("BgMainMenuVolume", &SoundManager::BgMainMenuVolume)
      .Field("BgGamePlayVolume", &SoundManager::BgGamePlayVolume)
      .Field("SfxSourceVolume", &SoundManager::SfxSourceVolume)
      .Field("SoumdManagerAvailable", &SoundManager::SoumdManagerAvailable)
      .Field("ACSoundGame", &SoundManager::ACSoundGame)
      .Field("ReverseSound", &SoundManager::ReverseSound);
  // Each pass registers one row: for the "AirBrake" row the call equals manager.Field("AirBrake",
  // &SoundManager::AirBrake). A new clip therefore needs only a new row. The names are string
  // literals, so their pointers stay valid for the whole run.
  for (const auto& [name, clip] : kClipFields) manager.Field(name, clip);
  // Sounds are named by their SoundType value.
  manager.Op("PlayMusicLoop", &SoundManager::PlayMusicLoop)
      .Op("PauseMusic", &SoundManager::PauseMusic)
      .Op("UnPauseMusic", &SoundManager::UnPauseMusic)
      .Op("StopMusic", &SoundManager::StopMusic)
      .Op("ChangeBgVolume", &SoundManager::ChangeBgVolume)
      .Op("PlaySingleSFX", &SoundManager::PlaySingleSFX)
      .Op("PlayandGenerateSound", &SoundManager::PlayandGenerateSound);

  // A type of its own, so it gets a separate entry instead of joining the manager's chain.
  registry.Add<RainSoundSystem>("RainSoundSystem").Field("rain", &RainSoundSystem::rain);
}

}  // namespace game
