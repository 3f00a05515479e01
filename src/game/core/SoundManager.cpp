/*
 * Plays sounds by three routes: music on BgAudioSource, effects on SfxAudioSource, and emitters
 * created on request. For the last two, constant tables map a SoundType to a pointer to the clip
 * member, and the clip itself is read from the manager's own fields at the moment of playing.
 * Register exposes those fields by name so that scenes can fill them, and Awake has to run before
 * callers can reach the manager through Instance. A sound can have a row in both tables; the
 * method that is called, not the type, decides its route.
 */
#include "game/core/SoundManager.h"

#include <optional>
#include <utility>

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace game {

// Awake is the one place in this code that assigns it, so a caller that may run earlier has to
// test it first.
engine::Ref<SoundManager> SoundManager::Instance;

namespace {

using ClipField = SoundManager::Clip SoundManager::*;

// Pairs a sound with the member that holds its clip. A member pointer rather than a clip keeps the
// table constexpr and lets it be applied to the manager that is playing, after its fields have
// been filled.
struct EffectClip {
  SoundType type;
  ClipField clip;
};

// The members that have a clip on the shared effects source. The others (the doors, the coins,
// the meal, the music...) only replay whatever the source holds.
constexpr EffectClip kEffectClips[] = {
    {SoundType::GameSplash, &SoundManager::GameSplash},
    {SoundType::LevelComplete, &SoundManager::LevelComplete},
    {SoundType::LevelFailed, &SoundManager::LevelFailed},
    {SoundType::ButtonPressed, &SoundManager::ButtonPress},
    {SoundType::CountDown, &SoundManager::CountDown},
    {SoundType::VirtualItemPurchased, &SoundManager::VirtualItemPurchase},
    {SoundType::CurrencyItemPurchase, &SoundManager::CurrencyItemPurchase},
    {SoundType::StartJourney, &SoundManager::StartJourney},
    {SoundType::TurnLeft, &SoundManager::TurnLeft},
    {SoundType::ExitLeft, &SoundManager::ExitLeft},
    {SoundType::TurnRight, &SoundManager::TurnRight},
    {SoundType::ExitRight, &SoundManager::ExitRight},
    {SoundType::GoForward, &SoundManager::GoForward},
    {SoundType::BreakTime, &SoundManager::BreakTime},
    {SoundType::EngineStart, &SoundManager::StartEngine},
    {SoundType::JourneyStarted, &SoundManager::JourneyStarted},
    {SoundType::Remote, &SoundManager::RemoteSound},
    {SoundType::Horn1, &SoundManager::Horn1Sound},
    {SoundType::Horn2, &SoundManager::Horn2Sound},
    {SoundType::Horn3, &SoundManager::Horn3Sound},
    {SoundType::HotelToAirport, &SoundManager::HotelToAirport},
    {SoundType::BusStationToWaterFall, &SoundManager::BusStationToWaterfall},
    {SoundType::CityToSchool, &SoundManager::CityToSchool},
    {SoundType::AirportToHotel, &SoundManager::AirportToHotel},
    {SoundType::WaterfallToCity, &SoundManager::WaterfallToCity},
    {SoundType::SmallWin, &SoundManager::smallWin},
    {SoundType::Slang1, &SoundManager::Slang1},
    {SoundType::Slang2, &SoundManager::Slang2},
    {SoundType::Slang3, &SoundManager::Slang3},
    {SoundType::Slang4, &SoundManager::Slang4},
    {SoundType::Slang5, &SoundManager::Slang5},
    {SoundType::Slang6, &SoundManager::Slang6},
    {SoundType::Slang7, &SoundManager::Slang7},
    {SoundType::Slang8, &SoundManager::Slang8},
    {SoundType::TurnOnAc, &SoundManager::TurnOnAc},
    {SoundType::FootStepSound, &SoundManager::FootStepSound},
    {SoundType::TireBlow, &SoundManager::TireBlow},
    {SoundType::JackPress, &SoundManager::JackPress},
    {SoundType::JackRelease, &SoundManager::JackRelease},
    {SoundType::JackPlace, &SoundManager::JackPlace},
    {SoundType::Screwdrill, &SoundManager::ScrewDrill},
    {SoundType::Swoosh, &SoundManager::SwooshSound},
    {SoundType::FuelRefeling, &SoundManager::FuelRefling},
};

// Chooses the parent of an emitter, and with it the lifetime: Manager hangs it under this
// component's transform, which outlives scene loads, while Scene gives it no parent.
enum class Owner { Manager, Scene };
// Which field keeps the newest emitter, for the loops that callers stop themselves.
enum class Keep { None, AC, Reverse };
// Works as a marker because PlayandGenerateSound schedules a removal only for a lifetime above
// zero, and -1 fails that test.
constexpr float kNever = -1.0f;

// Holds the whole recipe for one emitter, so a new sound needs a row and no new branch in
// PlayandGenerateSound. The EngineRev row, for example, loops at volume 0.5 and is destroyed after
// 3.2 seconds, which is what ends the loop; the TrainJunction row plays once at 1.0 and schedules
// no removal.
struct EmitterSpec {
  SoundType type;
  ClipField clip;
  const char* name;  // of the empty original; the sounding copy adds "(Clone)"
  Owner owner;
  // A looping sound does not end by itself, so its row needs another way to stop: a lifetime
  // (EngineRev), a kept reference (AC, Reverse) or an owner that ends with the scene (TireFlat).
  bool loop;
  float volume;
  float lifetime;  // seconds of game time, or kNever
  // AC and Reverse store the new emitter in a field of the manager, which gives callers a handle
  // on a loop without a lifetime.
  Keep keep;
};

// Short cues live under the manager and clean up after themselves; the activity sounds sit in the
// scene and end with it. Parts of the game find the scene's emitters by their copy names
// ("TireFlat(Clone)", "Fuel(Clone)").
constexpr EmitterSpec kEmitters[] = {
    {SoundType::ButtonPressed, &SoundManager::ButtonPress, "Sounds", Owner::Manager, false, 1.0f, 5.0f, Keep::None},
    {SoundType::OpenDoor, &SoundManager::OpenDoor, "Sounds", Owner::Manager, false, 1.0f, 5.0f, Keep::None},
    {SoundType::CloseDoor, &SoundManager::CloseDoor, "Sounds", Owner::Manager, false, 1.0f, 5.0f, Keep::None},
    {SoundType::CountDown, &SoundManager::CountDown, "Sounds", Owner::Manager, false, 1.0f, 1.0f, Keep::None},
    {SoundType::Accident, &SoundManager::AccidentSound, "Sounds", Owner::Manager, false, 1.0f, 3.2f, Keep::None},
    {SoundType::ReachedBusStation, &SoundManager::ReachedBusStop, "Sounds", Owner::Manager, false, 1.0f, 3.2f,
     Keep::None},
    {SoundType::CoinAdd, &SoundManager::CoinAddingSound, "Sounds", Owner::Manager, false, 1.0f, 3.2f, Keep::None},
    {SoundType::CourtesyAnnoucment, &SoundManager::CourtesyModeAnnoucment, "Sounds", Owner::Manager, false, 1.0f, 3.2f,
     Keep::None},
    {SoundType::EngineRev, &SoundManager::EngineRev, "Sounds", Owner::Manager, true, 0.5f, 3.2f, Keep::None},
    {SoundType::TrainJunction, &SoundManager::TrainJunction, "Sounds", Owner::Manager, false, 1.0f, kNever, Keep::None},
    {SoundType::PoliceCheckpost, &SoundManager::PoliceHCheckPost, "Sounds", Owner::Manager, false, 1.0f, kNever,
     Keep::None},
    {SoundType::AirBrake, &SoundManager::AirBrake, "AirBrake", Owner::Manager, false, 0.5f, kNever, Keep::None},
    {SoundType::AC, &SoundManager::AC, "ACSound", Owner::Manager, true, 1.0f, kNever, Keep::AC},
    {SoundType::Reverse, &SoundManager::Reverse, "ReverseSound", Owner::Manager, true, 1.0f, kNever, Keep::Reverse},
    {SoundType::TireFlat, &SoundManager::TireFlat, "TireFlat", Owner::Scene, true, 0.5f, kNever, Keep::None},
    {SoundType::LevelComplete, &SoundManager::LevelComplete, "LevelComplate", Owner::Scene, false, 1.0f, kNever,
     Keep::None},
    {SoundType::HotelToAirport, &SoundManager::HotelToAirport, "HotelToAirport", Owner::Scene, false, 1.0f, kNever,
     Keep::None},
    {SoundType::CityToSchool, &SoundManager::CityToSchool, "CityToSchool", Owner::Scene, false, 1.0f, kNever,
     Keep::None},
    {SoundType::AirportToHotel, &SoundManager::AirportToHotel, "AirportToHotel", Owner::Scene, false, 1.0f, kNever,
     Keep::None},
    {SoundType::WaterfallToCity, &SoundManager::WaterfallToCity, "WaterfallToCity", Owner::Scene, false, 1.0f, kNever,
     Keep::None},
    {SoundType::Meal, &SoundManager::Meal, "Meal", Owner::Scene, false, 1.0f, kNever, Keep::None},
    {SoundType::Eating, &SoundManager::Eating, "Eating", Owner::Scene, false, 1.0f, kNever, Keep::None},
    {SoundType::Drink, &SoundManager::Drink, "Drink", Owner::Scene, false, 1.0f, kNever, Keep::None},
    {SoundType::Drinking, &SoundManager::Drinking, "Drinking", Owner::Scene, false, 1.0f, kNever, Keep::None},
    {SoundType::EnjoyYourDrink, &SoundManager::EnjoyYourDrink, "EnjoyYourDrink", Owner::Scene, false, 1.0f, kNever,
     Keep::None},
    {SoundType::EnjoyYourMeal, &SoundManager::EnjoyYourMeal, "EnjoyYourMeal", Owner::Scene, false, 1.0f, kNever,
     Keep::None},
    {SoundType::AirLeak, &SoundManager::AirLeak, "AirLeak", Owner::Scene, false, 1.0f, kNever, Keep::None},
    {SoundType::JackHandle, &SoundManager::JackHandle, "JackHandle", Owner::Scene, false, 1.0f, kNever, Keep::None},
    // The waterfall announcement's emitter carries the city announcement's name.
    {SoundType::BusStationToWaterFall, &SoundManager::BusStationToWaterfall, "WaterfallToCity", Owner::Scene, false,
     1.0f, kNever, Keep::None},
    {SoundType::ReachedHotel, &SoundManager::HotelAnnoucment, "ReachedHotel", Owner::Scene, false, 1.0f, kNever,
     Keep::None},
    {SoundType::OhYeah, &SoundManager::OnYeah, "OhYeah", Owner::Scene, false, 1.0f, kNever, Keep::None},
    {SoundType::FuelRefeling, &SoundManager::FuelRefling, "Fuel", Owner::Scene, false, 1.0f, kNever, Keep::None},
};

// Scans the table from the top and stops at the first match, so a second row for the same type
// would have no effect. The optional keeps two cases apart: no row at all, and a row whose clip
// field happens to be empty.
std::optional<ClipField> EffectClipOf(SoundType type) {
  for (const EffectClip& entry : kEffectClips)
    if (entry.type == type) return entry.clip;
  // OpenDoor ends here, for example: it has an emitter row but no effect row, so PlaySingleSFX
  // leaves the source's clip alone.
  return std::nullopt;
}

// Returns a pointer into the constant table: it stays valid for the whole run and the caller must
// not delete it. As above, the first matching row wins.
const EmitterSpec* EmitterOf(SoundType type) {
  for (const EmitterSpec& spec : kEmitters)
    if (spec.type == type) return &spec;
  // Sounds without a row, such as MenuMusic or Horn1, give null, and the caller has to test for it
  // before reading the recipe.
  return nullptr;
}

}  // namespace

// Settles which manager serves the run. If Instance is empty or already names this object, the
// method goes on to register it; only a different living manager makes this one give way.
void SoundManager::Awake() {
  // A manager carried over from an earlier scene stays; this copy of the scene goes.
  if (Instance && Instance.Get() != this) {
    // Destroys the whole game object, not just this component, so anything else placed on it goes
    // too. The early return matters: going on would point Instance at the object being removed.
    world().Destroy(gameObject());
    return;
  }
  // Published from here on; later managers compare themselves with this reference.
  Instance = this;
  SoumdManagerAvailable = true;
  // Emitters parented to this object are carried across scene loads with it, which is why a
  // looping AC or Reverse emitter has to be ended explicitly.
  world().DontDestroyOnLoad(gameObject());
}

// Selects the track and its volume first and touches the source only once both are known. The
// isPlaying test makes repeated calls harmless: asking for MenuMusic while a level track runs
// changes nothing, so a caller that wants to switch tracks calls StopMusic first.
void SoundManager::PlayMusicLoop(SoundType soundtype) {
  if (!BgAudioSource || BgAudioSource->isPlaying()) return;
  // Local copies, filled by the switch, so that a type without a case can return before anything
  // on the source has changed.
  Clip track;
  float volume = 0.0f;
  switch (soundtype) {
    case SoundType::GameplayMusic2:
      // Both level tracks share BgGamePlayVolume, so changing that field affects whichever of them
      // starts next but not one already playing.
      track = GameplayMusic2;
      volume = BgGamePlayVolume;
      break;
    case SoundType::GamePlayMusic:
      track = GamePlayMusic;
      volume = BgGamePlayVolume;
      break;
    case SoundType::MenuMusic:
      track = MainMenuMusic;
      volume = BgMainMenuVolume;
      break;
    // Leaves before Stop and the clip assignment, so the source keeps its clip and volume.
    default: return;
  }
  // The reference is taken after the null test at the top, so it is valid for the rest of the
  // method.
  engine::AudioSource& music = *BgAudioSource;
  music.Stop();
  // The local handle is moved, not the manager's field, so the same track can be started again
  // later. The loop flag is not set here: whether the track repeats depends on how the source is
  // configured.
  music.clip = std::move(track);
  music.volume = volume;
  // Comes last so that playback starts with the new clip and volume already in place.
  music.Play();
}

// Like the three methods after it, this does nothing when no music source is assigned, so callers
// need no test of their own.
void SoundManager::PauseMusic() {
  if (BgAudioSource) BgAudioSource->Pause();
}

void SoundManager::UnPauseMusic() {
  if (BgAudioSource) BgAudioSource->UnPause();
}

void SoundManager::StopMusic() {
  if (BgAudioSource) BgAudioSource->Stop();
}

// Passes the value on without clamping it, so the caller keeps it within range. It changes the
// source and not the stored volumes: after a call with 0.3, the next track started by
// PlayMusicLoop goes back to BgGamePlayVolume or BgMainMenuVolume.
void SoundManager::ChangeBgVolume(float value) {
  if (BgAudioSource) BgAudioSource->volume = value;
}

// All effects sent here share one source and therefore one clip at a time. Use
// PlayandGenerateSound for a sound that must overlap others.
void SoundManager::PlaySingleSFX(SoundType audioType) {
  if (!SfxAudioSource) return;
  engine::AudioSource& effects = *SfxAudioSource;
  // Set on each call, so a volume changed elsewhere on the source does not carry over into the
  // next effect.
  effects.volume = 1.0f;
  // The inner star unwraps the optional and the outer one applies the member pointer to this
  // manager. A row whose field is empty still replaces the source's clip, with an empty one.
  if (const auto clip = EffectClipOf(audioType)) effects.clip = this->*(*clip);
  effects.Play();
}

// Looks up the recipe, builds an object with its own audio source, starts it, then arranges how it
// ends. A type without a row returns before any object is created, so an unknown sound leaves
// nothing in the scene.
void SoundManager::PlayandGenerateSound(SoundType type) {
  const EmitterSpec* spec = EmitterOf(type);
  if (spec == nullptr) return;
  // The emitter is a copy of an empty object made at the scene's top level; the original stays
  // there until the scene ends.
  engine::GameObject& original = world().CreateObject(spec->name);
  // A null parent puts the copy at the top level of the scene.
  engine::Transform* parent = spec->owner == Owner::Manager ? &transform() : nullptr;
  engine::GameObject& emitter = world().Instantiate(original, parent);

  // The source is added to the copy only, so the original stays silent and destroying the copy is
  // enough to end the sound.
  auto& source = emitter.AddComponent<engine::AudioSource>();
  source.clip = this->*(spec->clip);
  source.loop = spec->loop;
  source.volume = spec->volume;
  // Called after clip, loop and volume are set, so the sound does not start with a fresh
  // component's defaults.
  source.Play();

  // A delayed removal: a ButtonPressed emitter goes after 5 seconds, a CountDown one after 1
  // second, whether or not its clip has finished.
  if (spec->lifetime > 0.0f) world().Destroy(emitter, spec->lifetime);
  // Overwrites the reference without stopping the emitter it named before. A caller that wants a
  // single loop has to end the old one before asking for another.
  if (spec->keep == Keep::AC) ACSoundGame = emitter;
  if (spec->keep == Keep::Reverse) ReverseSound = emitter;
}

namespace {

using NamedClip = std::pair<const char*, SoundManager::Clip SoundManager::*>;

// Scene files set each clip by its field name, with the clip's asset name as the value.
constexpr NamedClip kClipFields[] = {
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

// Publishes fields and operations under string names. Scene data refers to these strings, so
// renaming one here means changing the scenes that use it.
void SoundManager::Register(engine::Registry& registry) {
  auto manager = registry.Add<SoundManager>("SoundManager");
  manager.Field("BgAudioSource", &SoundManager::BgAudioSource)
      .Field("SfxAudioSource", &SoundManager::SfxAudioSource)
      .Field("BgMainMenuVolume", &SoundManager::BgMainMenuVolume)
      .Field("BgGamePlayVolume", &SoundManager::BgGamePlayVolume)
      .Field("SfxSourceVolume", &SoundManager::SfxSourceVolume)
      .Field("SoumdManagerAvailable", &SoundManager::SoumdManagerAvailable)
      .Field("ACSoundGame", &SoundManager::ACSoundGame)
      .Field("ReverseSound", &SoundManager::ReverseSound);
  // The builder is kept in a variable so that this loop can add the clip fields to the same
  // registration. A new clip member needs a row in kClipFields, or scenes cannot set it.
  for (const auto& [name, clip] : kClipFields) manager.Field(name, clip);
  // Sounds are named by their SoundType value.
  manager.Op("PlayMusicLoop", &SoundManager::PlayMusicLoop)
      .Op("PauseMusic", &SoundManager::PauseMusic)
      .Op("UnPauseMusic", &SoundManager::UnPauseMusic)
      .Op("StopMusic", &SoundManager::StopMusic)
      .Op("ChangeBgVolume", &SoundManager::ChangeBgVolume)
      .Op("PlaySingleSFX", &SoundManager::PlaySingleSFX)
      .Op("PlayandGenerateSound", &SoundManager::PlayandGenerateSound);
}

}  // namespace game
