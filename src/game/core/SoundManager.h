#pragma once
// The game's music and sound effects. One manager serves the whole run: the first one to wake
// becomes SoundManager::Instance and survives every scene load; a copy placed in a later scene
// removes itself. Callers name a sound by its SoundType and the manager picks the clip and the
// way it plays: on the shared effects source, on an emitter of its own, or as music.

#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/SoundType.h"

namespace engine {
class Registry;
}

namespace game {

class SoundManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  // The manager of the run; reads empty before the first one wakes and after it is destroyed.
  static engine::Ref<SoundManager> Instance;

  engine::Ref<engine::AudioSource> BgAudioSource;   // music
  engine::Ref<engine::AudioSource> SfxAudioSource;  // the shared effects source

  // Music tracks.
  Clip MainMenuMusic, GamePlayMusic, GameplayMusic2, GameplayMusic3, GameplayMusic4, GameplayMusic5;

  // Effects.
  Clip GameSplash, LevelComplete, LevelFailed, ButtonPress, CountDown, CurrencyItemPurchase, VirtualItemPurchase;
  Clip TurnLeft, ExitLeft, TurnRight, ExitRight, GoForward, StartJourney, BreakTime;
  Clip StartEngine, OpenDoor, CloseDoor, AC, Reverse, JourneyStarted, EngineRev, RemoteSound, AccidentSound;
  Clip ReachedBusStop, CoinAddingSound, CourtesyModeAnnoucment, TrainJunction, PoliceHCheckPost, AirBrake, Meal;
  Clip Horn1Sound, Horn2Sound, Horn3Sound;
  Clip HotelToAirport, BusStationToWaterfall, CityToSchool, AirportToHotel, WaterfallToCity, smallWin, HotelAnnoucment;
  Clip Slang1, Slang2, Slang3, Slang4, Slang5, Slang6, Slang7, Slang8;
  Clip TurnOnAc, Eating, OnYeah, EnjoyYourMeal, Drink, Drinking, EnjoyYourDrink, FootStepSound;
  Clip TireBlow, TireFlat, AirLeak, JackPress, JackRelease, JackPlace, ScrewDrill, JackHandle;
  Clip SwooshSound, FuelRefling, CarWash;

  float BgMainMenuVolume = 1.0f;       // 0..1, music in the menus
  float BgGamePlayVolume = 1.0f;       // 0..1, music in a level
  float SfxSourceVolume = 1.0f;        // kept for the scene; the effects always play at full volume
  bool SoumdManagerAvailable = false;  // set once this manager has registered

  // The newest air-conditioning and reversing emitters. Pause, resume, leaving a level and the
  // gear change pause, play or destroy the reversing one through this field.
  engine::Ref<engine::GameObject> ACSoundGame;
  engine::Ref<engine::GameObject> ReverseSound;

  void Awake() override;

  // Starts a music track, unless music is already playing (a running track is never replaced
  // here): GamePlayMusic and GameplayMusic2 at BgGamePlayVolume, MenuMusic at BgMainMenuVolume.
  // Any other member does nothing.
  void PlayMusicLoop(SoundType soundtype);
  void PauseMusic();
  void UnPauseMusic();
  void StopMusic();
  // Music volume, 0..1.
  void ChangeBgVolume(float value);

  // Plays an effect on the shared source at full volume, cutting off the one before. A member
  // with no effect clip of its own plays the source's current clip again.
  void PlaySingleSFX(SoundType audioType);

  // Plays an effect on a new emitter of its own, so that several can sound at once. Emitters of
  // the manager live under its object (and survive scene loads with it), the others at the
  // scene's top level; some remove themselves after a few seconds of game time. Members without
  // an emitter play nothing.
  void PlayandGenerateSound(SoundType type);

  static void Register(engine::Registry& registry);
};

}  // namespace game
