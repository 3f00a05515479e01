#include "engine/render/NullRenderBackend.h"

namespace engine {

void NullRenderBackend::Draw(const RenderFrame& frame) {
  ++framesDrawn_;
  lastFrame_.cameras = static_cast<int>(frame.cameras.size());
  lastFrame_.meshes = static_cast<int>(frame.meshes.size());
  lastFrame_.lines = static_cast<int>(frame.lines.size());
  lastFrame_.lights = static_cast<int>(frame.lights.size());
}

}  // namespace engine
