/*
 * Steps through a wired list of documents and checks the chosen one against the target. Next and
 * Pre move currentSelected and pass it to SelectDocument, which refreshes the picture and name.
 * Show then compares currentSelected with the target, so a direct call to SelectDocument changes
 * the display but not the answer.
 */
#include "game/world/roadrules/DocumentSystem.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/world/roadrules/Document.h"
#include "game/world/roadrules/RoadRulesLevel.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

void DocumentSystem::SelectDocument(int i) {
  // Set before the range check, so an index outside the list still shows the photo.
  if (avatar) avatar->SetActive(i != kNoPhotoDocument);
  // An index outside the set (a scene's start value) shows nothing new rather than reading past it.
  if (i < 0 || static_cast<size_t>(i) >= documents.size() || !documents[static_cast<size_t>(i)]) return;
  const Document& document = *documents[static_cast<size_t>(i)];
  if (documentImage) documentImage->sprite = document.obj;
  if (DocumentName) DocumentName->text = document.documentName;
}

void DocumentSystem::Next() {
  const int last = static_cast<int>(documents.size()) - 1;
  // With three documents the order is 0, 1, 2, 0. An empty list makes last -1, which also gives 0,
  // and a start value that is too large returns to 0.
  currentSelected = currentSelected >= last ? 0 : currentSelected + 1;
  SelectDocument(currentSelected);
}

void DocumentSystem::Pre() {
  const int last = static_cast<int>(documents.size()) - 1;
  // Going back from 0 lands on the last document; the max keeps the index at 0 for an empty list.
  currentSelected = currentSelected <= 0 ? std::max(last, 0) : currentSelected - 1;
  SelectDocument(currentSelected);
}

void DocumentSystem::Show() {
  // A wrong choice changes nothing, so the driver can keep flipping.
  if (currentSelected != targetDoucment) return;
  RoadRulesLevel* level = LevelLink::Find<RoadRulesLevel>(world());
  if (level != nullptr) {
    level->ShowRoadRulesScreen(RoadRulesScreen::DocumentPanel, false);
    level->ShowVehicleCamera();
  }
  // A kinematic body ignores forces, so the bus could not drive until this is cleared. It happens
  // even without a level.
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world()))
    if (auto* body = vehicle->body()) body->isKinematic = false;
  if (level != nullptr) {
    level->ShowRoadRulesScreen(RoadRulesScreen::GameplayPanel, true);
    level->ShowRoadRulesScreen(RoadRulesScreen::WheelInput, true);
    level->SetObjective("POLICE OFFICER HAS BEEN SATISFIED NOW YOU CAN MOVE AHEAD");
    level->ShowRoadRulesScreen(RoadRulesScreen::ObjectivePanel, true);
  }
  for (const auto& object : OffableObjects)
    if (object) object->SetActive(false);
}

void DocumentSystem::Register(engine::Registry& registry) {
  using C = DocumentSystem;
  registry.Add<C>("DocumentSystem")
      .Field("documents", &C::documents)
      .Field("documentImage", &C::documentImage)
      .Field("DocumentName", &C::DocumentName)
      .Field("currentSelected", &C::currentSelected)
      .Field("avatar", &C::avatar)
      .Field("targetDoucment", &C::targetDoucment)
      .Field("OffableObjects", &C::OffableObjects)
      .Op("SelectDocument", &C::SelectDocument)
      .Op("Next", &C::Next)
      .Op("Pre", &C::Pre)
      .Op("Show", &C::Show)
      .Op("DeactiveAllSelected", &C::DeactiveAllSelected);
}

}  // namespace game
