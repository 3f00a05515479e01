#include "game/bus/WheelInputSystem.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "game/bus/PlayerBus.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"

namespace game {

engine::Ref<WheelInputSystem> WheelInputSystem::Instance;
engine::Ref<WheelInputSystem> WheelInputSystem::wheelInputSystem;

const glm::vec4 WheelInputSystem::kOnColour{0.153f, 0.769f, 0.420f, 1.0f};  // the palette's positive green
const glm::vec4 WheelInputSystem::kOffColour{1.0f, 1.0f, 1.0f, 1.0f};

namespace {

// The turning routine stops within this of its target (degrees): the angle read back from the
// wheel's rotation differs from the asked one by float rounding, and a routine that never saw its
// exact angle again would go on holding the wheel against every later one.
constexpr float kArrivedDegrees = 0.1f;

float ZAngle(const engine::Transform& t) { return engine::math::EulerAngles(t.localRotation()).z; }

void EnableAnimator(engine::GameObject& item) {
  if (auto* animator = item.GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

void StartMusic(const SoundManager::Clip& clip) {
  if (!SoundManager::Instance || !SoundManager::Instance->BgAudioSource) return;
  engine::AudioSource& music = *SoundManager::Instance->BgAudioSource;
  music.clip = clip;
  music.Play();
}

}  // namespace

void WheelInputSystem::Start() {
  if (!Instance) Instance = *this;
  KeepIconsUpright();
}

void WheelInputSystem::LateUpdate() { KeepIconsUpright(); }

void WheelInputSystem::KeepIconsUpright() {
  // The menu's group never turns on the screen; the disc and each entry's place on its rim do. The
  // lamps stay on the disc, where their place on the rim names the entry.
  const glm::quat screen = transform().rotation();
  for (const engine::Ref<WheelItems>& entry : wheelOptions)
    if (entry && entry->Item) entry->Item->transform().SetRotation(screen);
}

WheelItems* WheelInputSystem::Entry(wheeloption option) const {
  const auto index = static_cast<size_t>(option);
  return index < wheelOptions.size() ? wheelOptions[index].Get() : nullptr;
}

engine::GameObject* WheelInputSystem::OptionItem(wheeloption option) {
  WheelItems* entry = Entry(option);
  return entry != nullptr ? entry->Item.Get() : nullptr;
}

void WheelInputSystem::Paint(wheeloption option, bool on) const {
  if (WheelItems* entry = Entry(option); entry != nullptr && entry->Blinker)
    entry->Blinker->color = on ? kOnColour : kOffColour;
}

void WheelInputSystem::Active(wheeloption c) {
  if (c == wheeloption::Door) Paint(c, true);
}

void WheelInputSystem::Diactivate(wheeloption c) {
  if (c != wheeloption::Door) return;
  Paint(c, false);
  // The hint asks for the doors to be worked; once they are closed it has been followed, however
  // they were closed (the automatic routines hide it too).
  if (engine::GameObject* item = OptionItem(c); item != nullptr && item->transform().childCount() > 1)
    item->transform().GetChild(1).gameObject().SetActive(false);
}

void WheelInputSystem::CurrentOption(wheeloption c) {
  if (c != wheeloption::Ac && c != wheeloption::Door) return;
  PointAt(c);
  if (c != wheeloption::Door) return;
  if (engine::GameObject* item = OptionItem(c); item != nullptr && item->transform().childCount() > 1)
    item->transform().GetChild(1).gameObject().SetActive(true);  // the door hint
}

void WheelInputSystem::PointAt(wheeloption option) {
  WheelItems* entry = Entry(option);
  if (entry == nullptr) return;
  StartCoroutine(rotate(entry->rotateValue));
  if (entry->Item) EnableAnimator(*entry->Item);
}

engine::Routine WheelInputSystem::rotate(float angle) {
  // Each routine turns toward its own target; several may run at once. A routine ends in the frame
  // its turn arrives, so a later target (the doors after the air conditioning) is never held back
  // by one that arrived a moment before.
  const glm::quat target = engine::math::Euler({0.0f, 0.0f, angle});
  while (Wheel) {
    engine::Transform& disc = Wheel->transform();
    if (std::fabs(ZAngle(disc) - angle) > kArrivedDegrees)
      disc.SetLocalRotation(engine::math::RotateTowards(disc.localRotation(), target, speed * time().deltaTime()));
    if (std::fabs(ZAngle(disc) - angle) <= kArrivedDegrees) {
      disc.SetLocalRotation(target);
      co_return;
    }
    co_await engine::NextFrame();
  }
}

bool WheelInputSystem::Toggle(bool& flag, wheeloption lamp) const {
  flag = !flag;
  Paint(lamp, flag);
  return flag;
}

void WheelInputSystem::PressWheelBtn(int i) {
  if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(SoundType::ButtonPressed);
  const PlayerBus* level = LevelLink::Find<PlayerBus>(world());
  myController* bus = level != nullptr ? level->busController() : nullptr;
  if (bus == nullptr) return;
  switch (i) {
    case 0:
      if (bus->haveMeal) Toggle(bus->meal, wheeloption::Meal);
      break;
    case 1: Toggle(bus->lights, wheeloption::Light); break;
    case 2: Toggle(bus->criuse, wheeloption::Cluster); break;
    case 3:
      if (!bus->haveAc) break;
      if (Toggle(bus->ac, wheeloption::Ac)) {
        if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(SoundType::AC);
      } else if (SoundManager::Instance && SoundManager::Instance->ACSoundGame) {
        // The air conditioning's hum loops until someone stops it: switching it off does.
        world().Destroy(*SoundManager::Instance->ACSoundGame);
      }
      break;
    case 4: Toggle(bus->map, wheeloption::Map); break;
    case 5: Toggle(bus->mirror, wheeloption::Mirror); break;
    case 7:
      if (bus->haveScreens) Toggle(bus->screen, wheeloption::Screen);
      break;
    case 9:
      if (!bus->haveRadio) break;
      if (Toggle(bus->radio, wheeloption::Music)) {
        if (SoundManager::Instance) StartMusic(SoundManager::Instance->MainMenuMusic);
      } else if (SoundManager::Instance) {
        StartMusic(SoundManager::Instance->GamePlayMusic);
      }
      break;
    case 10:
      if (bus->haveWifi) Toggle(bus->wifi, wheeloption::Wifi);
      break;
    default: break;  // 6 and 8 serve nothing; the tow entry has no button
  }
}

void WheelInputSystem::Register(engine::Registry& registry) {
  registry.Add<WheelInputSystem>("WheelInputSystem")
      .Field("wheelOptions", &WheelInputSystem::wheelOptions)
      .Field("Wheel", &WheelInputSystem::Wheel)
      .Field("speed", &WheelInputSystem::speed)
      .Op("CurrentOption", &WheelInputSystem::CurrentOption)
      .Op("Active", &WheelInputSystem::Active)
      .Op("Diactivate", &WheelInputSystem::Diactivate)
      .Op("PressWheelBtn", &WheelInputSystem::PressWheelBtn)
      .Op("Respawn", &WheelInputSystem::Respawn);
}

}  // namespace game
