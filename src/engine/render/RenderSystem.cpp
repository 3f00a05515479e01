/*
 * Turns the world's present state into one RenderFrame and passes it straight to the backend.
 * Collect only reads: it keeps the enabled components that have something to show, then adds the
 * UI's draw list and the device's size and quality. The frame holds raw component pointers, so
 * Render draws it at once and keeps nothing for the next frame.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : engine_(engine), backend_(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()) {
  // A backend that cannot open is kept and still gets every Draw; the failure is only logged.
  if (!backend_->Open()) engine_.log().Warning("render: no drawing surface; frames are not shown");
}

RenderFrame RenderSystem::Collect() const {
  const World& world = engine_.world();
  RenderFrame frame;
  for (const Camera* c : world.FindObjectsOfType<Camera>())
    if (c->enabled()) frame.cameras.push_back(c);
  // Stable, so cameras of equal depth keep the order the world listed them in instead of swapping
  // between frames.
  std::stable_sort(frame.cameras.begin(), frame.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>())
    if (r->enabled() && r->mesh) frame.meshes.push_back(MeshDraw{r, r->transform().localToWorldMatrix()});
  for (const LineRenderer* l : world.FindObjectsOfType<LineRenderer>())
    if (l->enabled() && l->positionCount() >= 2) frame.lines.push_back(l);
  for (const ParticleSystem* p : world.FindObjectsOfType<ParticleSystem>())
    if (p->enabled() && p->particleCount() > 0) frame.particles.push_back(p);
  for (const Light* l : world.FindObjectsOfType<Light>())
    if (l->enabled()) frame.lights.push_back(l);
  frame.environment = Environment::Current(world);
  frame.ui = engine_.ui().BuildDrawList();
  frame.screenWidth = engine_.device().screenWidth;
  frame.screenHeight = engine_.device().screenHeight;
  frame.settings = RenderSettings::ForQuality(engine_.device().qualityLevel, engine_.device().resolutionScale);
  return frame;
}

void RenderSystem::Render() { backend_->Draw(Collect()); }

}  // namespace engine
