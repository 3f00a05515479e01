/*
 * Runs the guidance as a coroutine that repeats MyUpdate, which on each step either guides to the
 * nearest remaining stop or, with nothing left to serve, to the final place. Both branches leave
 * their route in path, and Draw hands its corners to the line renderer. Scan fills the
 * nearest-stop members that GuideToStop reads, so it has to run first there. A step that returns
 * early skips Draw, and the line keeps the points it had.
 */
#include "game/modes/MiniMapManager.h"

#include <limits>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/modes/GuidedLevel.h"
#include "game/modes/RouteLane.h"
#include "game/world/passengers/BusStopManager.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

void MiniMapManager::Awake() {
  path = {};
  if (lineRenderer) lineRenderer->SetPositionCount(0);
  Invoke([this] { StartUpdating(); }, kStartDelay);
}

void MiniMapManager::StartUpdating() { StartCoroutine(Updating()); }

engine::Routine MiniMapManager::Updating() {
  while (true) {
    MyUpdate();
    co_await engine::WaitForSeconds(kStepSeconds);
  }
}

// With neither a player object nor an active vehicle the world origin stands in, so distances and
// paths are then measured from (0, 0, 0).
glm::vec3 MiniMapManager::BusPosition() const {
  if (player) return player->transform().position();
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world()))
    return vehicle->gameObject().transform().position();
  return glm::vec3(0.0f);
}

void MiniMapManager::MyUpdate() {
  ++steps_;
  const auto* level = gameObject().GetComponent<GuidedLevel>();
  // With a GuidedLevel on the same object its counts decide, not the list: at 4 of 5 stops
  // obtained guidance stays in GuideToStop even if destinations is already empty, and that branch
  // then draws nothing.
  const bool allServed =
      level != nullptr ? level->totaltarget() == level->totalbusStopObtained() : destinations.empty();
  if (allServed) {
    GuideToFinal();
  } else {
    GuideToStop();
  }
}

void MiniMapManager::GuideToFinal() {
  auto* level = gameObject().GetComponent<GuidedLevel>();
  const ObjectRef& target = level != nullptr && level->schoolBusLevel() ? schoolDestination : busstation;
  if (level != nullptr) level->ShowFinalDestination();
  const engine::NavMesh* mesh = engine::NavMeshSurface::Current(world());
  if (!target || mesh == nullptr) return;
  if (!mesh->SamplePosition(target->transform().position(), hit, kTargetSnap)) return;
  destination_ = hit.position;
  const glm::vec3 bus = BusPosition();
  // Straight-line distance, not the length of the path.
  if (glm::distance(bus, destination_) <= kArrivedAtTarget) return;
  if (!mesh->CalculatePath(bus, destination_, path)) return;
  Draw();
}

void MiniMapManager::Scan(const engine::NavMesh& mesh) {
  nearestDistance = std::numeric_limits<float>::max();
  nearestDestinationIndex = -1;
  const glm::vec3 bus = BusPosition();
  for (size_t i = 0; i < destinations.size(); ++i) {
    if (!destinations[i]) continue;
    if (!mesh.SamplePosition(destinations[i]->transform().position(), hit, kStopSnap)) continue;
    // hit is overwritten by every candidate, so the winner's point is copied to nearestPoint_. The
    // strict comparison keeps the earlier entry when two stops are equally far.
    if (const float d = glm::distance(bus, hit.position); d < nearestDistance) {
      nearestDistance = d;
      nearestDestinationIndex = static_cast<int>(i);
      nearestPoint_ = hit.position;
    }
  }
}

void MiniMapManager::GuideToStop() {
  const engine::NavMesh* mesh = engine::NavMeshSurface::Current(world());
  if (mesh == nullptr) return;
  Scan(*mesh);
  if (nearestDestinationIndex >= 0 && nearestDistance <= kStopReached) {
    // Erasing moves the later entries down by one, so the stored index would name another stop, or
    // lie past the end, until the next Scan.
    destinations.erase(destinations.begin() + nearestDestinationIndex);
    Scan(*mesh);  // only to refresh the nearest stop; nothing is drawn this step
    return;
  }
  if (nearestDestinationIndex < 0) return;
  const ObjectRef& stop = destinations[static_cast<size_t>(nearestDestinationIndex)];
  destination_ = stop->transform().position();
  if (const auto* busStop = stop->GetComponent<BusStopManager>(); busStop != nullptr && busStop->Obtained) return;
  // Redrawn whether or not a path was found: no path empties the line.
  mesh->CalculatePath(BusPosition(), nearestPoint_, path);
  Draw();
}

void MiniMapManager::Draw() {
  if (!lineRenderer) return;
  const engine::NavMesh* mesh = engine::NavMeshSurface::Current(world());
  // The lane line needs at least one segment, hence two corners. Fewer go to the renderer as they
  // are, and an empty list clears the line.
  if (keepRight && mesh != nullptr && path.corners.size() >= 2) {
    lineRenderer->SetPositions(lane_.Line(path.corners, *mesh));
  } else {
    lineRenderer->SetPositions(path.corners);
  }
}

void MiniMapManager::Register(engine::Registry& registry) {
  using C = MiniMapManager;
  registry.Add<C>("MiniMapManager")
      .Field("player", &C::player)
      .Field("destinations", &C::destinations)
      .Field("lineRenderer", &C::lineRenderer)
      .Field("keepRight", &C::keepRight)
      .Field("busstation", &C::busstation)
      .Field("schoolDestination", &C::schoolDestination)
      .Op("StartUpdating", &C::StartUpdating)
      .Op("MyUpdate", &C::MyUpdate);
}

}  // namespace game
