/*
 * Plays a timed checklist from OnEnable: the engine starts at once, then a coroutine revs it,
 * triggers the front door's closing and marks the items in turn before handing over to the driving
 * screen. The length of Icons sets the number of steps; the two other lists are read at the same
 * index and may be shorter.
 */
#include "game/world/activities/VehcileInspectionCheckList.h"

#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/activities/RoadsideLevel.h"

namespace game {

namespace {

const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

void Play(SoundType sound) {
  if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(sound);
}

}  // namespace

void VehcileInspectionCheckList::OnEnable() {
  if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world())) level->StartEngine();
  StartCoroutine(CheckAll());
}

engine::Routine VehcileInspectionCheckList::CheckAll() {
  co_await engine::WaitForSeconds(1.0f);
  Play(SoundType::EngineRev);
  if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world()))
    if (engine::GameObject* bus = level->busObject())
      if (auto* controller = bus->GetComponent<myController>(); controller != nullptr && controller->FrontDoorAnim)
        controller->FrontDoorAnim->SetTrigger("Close");
  // Item i is marked 1.0 + 0.5 * i seconds after enabling, so i = 3 comes at 2.5 s. An empty icon
  // still uses up its beep and its pause.
  for (size_t i = 0; i < Icons.size(); ++i) {
    if (Icons[i]) Icons[i]->color = kGreen;
    if (i < IconName.size() && IconName[i]) IconName[i]->color = kGreen;
    if (i < Checkmark.size() && Checkmark[i]) Checkmark[i]->SetActive(true);
    Play(SoundType::CountDown);
    co_await engine::WaitForSeconds(kItemSeconds);
  }
  co_await engine::WaitForSeconds(1.0f);
  if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world()))
    level->ShowRoadsideScreen(RoadsideScreen::GameplayPanel, true);
  if (tutorailPanel) tutorailPanel->SetActive(true);
  // Destroying comes last because the coroutine and the references it reads belong to this object.
  world().Destroy(gameObject());
}

void VehcileInspectionCheckList::Register(engine::Registry& registry) {
  using C = VehcileInspectionCheckList;
  registry.Add<C>("VehcileInspectionCheckList")
      .Field("Icons", &C::Icons)
      .Field("IconName", &C::IconName)
      .Field("Checkmark", &C::Checkmark)
      .Field("tutorailPanel", &C::tutorailPanel);
}

}  // namespace game
