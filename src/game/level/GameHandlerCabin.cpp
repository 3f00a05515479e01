// GameHandler: the small cabin commands of the driving screen (indicators, horns, radio, phone,
// the menu panels, the tyre tools, the crane button) and the registration of every cabin field and
// command.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "game/bus/TireChangeDrill.h"
#include "game/bus/TireChangeJack.h"
#include "game/bus/myController.h"
#include "game/core/SoundManager.h"
#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/PedalButton.h"

namespace game {

using namespace cabin_ui;

namespace {

// Carries out the small cabin commands, which RegisterCabin binds to names together with the
// fields they use. A command typically plays a sound through the SoundManager singleton, shows or
// hides screen objects, and passes the real work to the current bus or its tools. The bus is
// fetched again on each command and may be absent, in which case the screen and sound parts can
// still run. Toggles keep their state in level fields, and flatTireChanged decides which half of
// the tyre change the jack and tyre buttons perform.
void PlaySound(SoundType sound) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(sound);
}

}  // namespace

// Accepts exactly "Left" or "Right", case included; other text is ignored. Without a bus nothing
// changes, not even the button colours.
void GameHandler::Indicator(std::string p) {
  if (p != "Left" && p != "Right") return;
  myController* bus = currentBusController.Get();
  if (bus == nullptr) return;
  const bool left = p == "Left";
  // These are references, so one body serves both sides and the writes land in the bus's own
  // fields. For "Right", status is RightIndicatorStatus and otherStatus is LeftIndicatorStatus.
  bool& status = left ? bus->LeftIndicatorStatus : bus->RightIndicatorStatus;
  bool& otherStatus = left ? bus->RightIndicatorStatus : bus->LeftIndicatorStatus;
  const ObjectRef& lamp = left ? bus->LeftIndicator : bus->RightIndicator;
  const ObjectRef& otherLamp = left ? bus->RightIndicator : bus->LeftIndicator;
  const ImageRef& button = left ? LeftIndicatorUi : RightIndicatorUi;
  const ImageRef& otherButton = left ? RightIndicatorUi : LeftIndicatorUi;
  // Pressing the side that is already on switches it off. The other side needs no work here,
  // because switching this one on had already cleared it.
  if (status) {
    Show(lamp, false);
    status = false;
    Paint(button, kWhite);
    return;
  }
  // Only one side blinks at a time.
  otherStatus = false;
  Show(otherLamp, false);
  Show(lamp, true);
  status = true;
  Paint(button, kGreen);
  Paint(otherButton, kWhite);
}

void GameHandler::Horn() { PlaySound(SoundType::Horn2); }

void GameHandler::Horn2() { PlaySound(SoundType::Horn1); }

// Plays the track at currentMusic and stores the next index. CloseDoors calls this too, so closing
// the doors also moves the radio on one track.
void GameHandler::RadioBtn() {
  if (!SoundManager::Instance) return;
  SoundManager& sounds = *SoundManager::Instance;
  // Array order is playing order. kTrackCount must equal the number of entries, since it bounds
  // the index used below.
  const SoundManager::Clip tracks[] = {sounds.MainMenuMusic, sounds.GameplayMusic2, sounds.GameplayMusic3,
                                       sounds.GameplayMusic4, sounds.GameplayMusic5};
  constexpr int kTrackCount = 5;
  // A track number the scene set out of range starts the round again.
  const int track = currentMusic >= 0 && currentMusic < kTrackCount ? currentMusic : 0;
  // Without an audio source nothing plays, yet the index still advances.
  if (sounds.BgAudioSource) {
    sounds.BgAudioSource->clip = tracks[track];
    sounds.BgAudioSource->Play();
  }
  // Wraps after the last track: 4 plays GameplayMusic5 and stores 0, while an out-of-range 7 plays
  // MainMenuMusic and stores 1.
  currentMusic = track + 1 < kTrackCount ? track + 1 : 0;
}

void GameHandler::EnableMobile() { Show(Mobile, true); }

void GameHandler::EnableDrinkMobile() { Show(Drink, true); }

// The trigger is picked from the state before the flip, so a closed menu gets "Open". The flag
// flips even without an animator, and it records what was requested, not whether the animation has
// finished.
void GameHandler::Wheel() {
  if (wheelAnim) wheelAnim->SetTrigger(wheelOpen ? "Close" : "Open");
  wheelOpen = !wheelOpen;
}

// Works like Wheel, with its own flag, so the two panels open and close independently.
void GameHandler::PasengerInfo() {
  if (PassengerInfoAnim) PassengerInfoAnim->SetTrigger(passengerInfoOpen ? "Close" : "Open");
  passengerInfoOpen = !passengerInfoOpen;
}

// One button serves both ends of the tyre change, with flatTireChanged choosing the half. Each
// press hides the button, so it has to be shown again, for example through ShowTyreScreen, before
// the second half can be started.
void GameHandler::EnableJack() {
  Show(JackBtn, false);
  myController* bus = currentBusController.Get();
  // The jack belongs to the bus, so it is null when either is missing. The controls and sounds
  // below do not depend on it.
  TireChangeJack* jack = bus != nullptr ? bus->jackController.Get() : nullptr;
  if (!flatTireChanged) {
    // The first press puts the jack under the bus.
    PlaySound(SoundType::JackPlace);
    Show(JackControlBtn, true);
    Show(JackSlider, true);
    if (jack != nullptr) jack->gameObject().SetActive(true);
    return;
  }
  // With the spare on, the same button lets the bus down and ends the change.
  if (bus != nullptr) bus->AllDone();
  PlaySound(SoundType::JackRelease);
  if (jack != nullptr) jack->LowerJack();
}

// Both the bus and its jack are tested first, so a press without either does nothing.
void GameHandler::MoveJack() {
  if (currentBusController && currentBusController->jackController)
    currentBusController->jackController->MoveJackHandle();
}

// Starts the screw machine at once but delays the drill sound by one second. The sound is
// scheduled and the button hidden even when there is no bus or screw machine.
void GameHandler::UseDrill() {
  if (currentBusController && currentBusController->screwMachine)
    currentBusController->screwMachine->StartMovingScrew();
  Invoke([this] { PLayScrewDrillSound(); }, 1.0f);
  Show(DrillBtn, false);
}

// The swoosh plays before the bus is tested, so it is heard even when no tyre work follows. The
// first half of the job removes the flat; once flatTireChanged is set, the same button places the
// spare. This method only reads the flag.
void GameHandler::ChangeTire() {
  PlaySound(SoundType::Swoosh);
  if (!currentBusController) return;
  if (flatTireChanged)
    currentBusController->PlaceStupinyTire();
  else
    currentBusController->ChangeFlatTire();
}

// A method of its own so that UseDrill can delay it and RegisterCabin can also expose it as a
// command.
void GameHandler::PLayScrewDrillSound() { PlaySound(SoundType::Screwdrill); }

void GameHandler::UnliftBus() {}

// Swaps the activation button for the crane and hides the driving camera. The camera stays hidden
// until something calls ShowDrivingCamera(true), as ShowCraneScreen can for its VehicleCamera
// entry.
void GameHandler::ActivateCrane() {
  Show(Crane, true);
  Show(CraneActiveBtn, false);
  ShowDrivingCamera(false);
}

// Each string repeats its member's spelling, odd capitals included. Renaming a member does not
// change its registered name unless the string is edited as well. Several commands bound here,
// such as the door, camera and cruise ones, have their bodies in other GameHandler sources, so a
// new cabin command needs its entry here wherever it is defined.
void GameHandler::RegisterCabin(engine::TypeBuilder<GameHandler>& type) {
  type.Field("EngineBtn", &GameHandler::EngineBtn)
      .Field("EngineBtn2", &GameHandler::EngineBtn2)
      .Field("doorOpen", &GameHandler::doorOpen)
      .Field("PassengerListPanel", &GameHandler::PassengerListPanel)
      .Field("LeftIndicatorUi", &GameHandler::LeftIndicatorUi)
      .Field("RightIndicatorUi", &GameHandler::RightIndicatorUi)
      .Field("currentMusic", &GameHandler::currentMusic)
      .Field("CLusterControl", &GameHandler::CLusterControl)
      .Field("ClusterControlGreenIcon", &GameHandler::ClusterControlGreenIcon)
      .Field("clusterControlEnabled", &GameHandler::clusterControlEnabled)
      .Field("clusterControlSpeed", &GameHandler::clusterControlSpeed)
      .Field("CLustrolCOntrolSpeedText", &GameHandler::CLustrolCOntrolSpeedText)
      .Field("ClusterControlBtns", &GameHandler::ClusterControlBtns)
      .Field("GasBtn", &GameHandler::GasBtn)
      .Field("BreakBtn", &GameHandler::BreakBtn)
      .Field("currentCamPos", &GameHandler::currentCamPos)
      .Field("ButtonControlImg", &GameHandler::ButtonControlImg)
      .Field("SteerControlImg", &GameHandler::SteerControlImg)
      .Field("TiltControlImg", &GameHandler::TiltControlImg)
      .Field("ArrowControlGp", &GameHandler::ArrowControlGp)
      .Field("SteerControlGp", &GameHandler::SteerControlGp)
      .Field("TiltControlGp", &GameHandler::TiltControlGp)
      .Field("currentcontrol", &GameHandler::currentcontrol)
      .Field("wheelOpen", &GameHandler::wheelOpen)
      .Field("passengerInfoOpen", &GameHandler::passengerInfoOpen)
      .Field("wheelAnim", &GameHandler::wheelAnim)
      .Field("PassengerInfoAnim", &GameHandler::PassengerInfoAnim)
      .Field("JackBtn", &GameHandler::JackBtn)
      .Field("JackControlBtn", &GameHandler::JackControlBtn)
      .Field("DrillBtn", &GameHandler::DrillBtn)
      .Field("ChangeTireBtn", &GameHandler::ChangeTireBtn)
      .Field("JackSlider", &GameHandler::JackSlider)
      .Field("flatTireChanged", &GameHandler::flatTireChanged)
      .Field("ii", &GameHandler::ii)
      .Field("count", &GameHandler::count)
      .Op("StartEngine", &GameHandler::StartEngine)
      .Op("StartEngine2", &GameHandler::StartEngine2)
      .Op("Door", &GameHandler::Door)
      .Op("AutomaticDoor", &GameHandler::AutomaticDoor)
      .Op("AutomaticDoorClose", &GameHandler::AutomaticDoorClose)
      .Op("ClosePassengerList", &GameHandler::ClosePassengerList)
      .Op("StartMoving", &GameHandler::StartMoving)
      .Op("Indicator", &GameHandler::Indicator)
      .Op("Horn", &GameHandler::Horn)
      .Op("Horn2", &GameHandler::Horn2)
      .Op("RadioBtn", &GameHandler::RadioBtn)
      .Op("EnableMobile", &GameHandler::EnableMobile)
      .Op("EnableDrinkMobile", &GameHandler::EnableDrinkMobile)
      .Op("EnableClusterCOntrol", &GameHandler::EnableClusterCOntrol)
      .Op("ChangeClusterControlSpeed", &GameHandler::ChangeClusterControlSpeed)
      .Op("ShiftCamera", &GameHandler::ShiftCamera)
      .Op("SwitchCam", &GameHandler::SwitchCam)
      .Op("CamSwitch", &GameHandler::CamSwitch)
      .Op("ChangeControlGp", &GameHandler::ChangeControlGp)
      .Op("Wheel", &GameHandler::Wheel)
      .Op("PasengerInfo", &GameHandler::PasengerInfo)
      .Op("EnableJack", &GameHandler::EnableJack)
      .Op("MoveJack", &GameHandler::MoveJack)
      .Op("UseDrill", &GameHandler::UseDrill)
      .Op("ChangeTire", &GameHandler::ChangeTire)
      .Op("PLayScrewDrillSound", &GameHandler::PLayScrewDrillSound)
      .Op("UnliftBus", &GameHandler::UnliftBus)
      .Op("ActivateCrane", &GameHandler::ActivateCrane);
}

}  // namespace game
