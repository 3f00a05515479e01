/*
 * Counts what each frame holds instead of drawing it, overwriting the previous frame's counts
 * while the total of frames keeps growing.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/ParticleSystem.h"

namespace engine {

void NullRenderBackend::Draw(const RenderFrame& frame) {
  ++framesDrawn_;
  lastFrame_.cameras = static_cast<int>(frame.cameras.size());
  lastFrame_.meshes = static_cast<int>(frame.meshes.size());
  lastFrame_.lines = static_cast<int>(frame.lines.size());
  lastFrame_.lights = static_cast<int>(frame.lights.size());
  lastFrame_.particleSystems = static_cast<int>(frame.particles.size());
  // Cleared first because the loop adds up: systems of 100 and 50 particles must give 150 again
  // next frame, not 300.
  lastFrame_.particles = 0;
  for (const ParticleSystem* system : frame.particles) lastFrame_.particles += system->particleCount();
}

}  // namespace engine
