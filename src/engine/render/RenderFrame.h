#pragma once
// Everything one frame would draw, gathered from the world for a RenderBackend. The pointers are
// valid only while the frame is being drawn.

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class Camera;
class Environment;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;

struct MeshDraw {
  const MeshRenderer* renderer = nullptr;
  glm::mat4 localToWorld{1.0f};
};

struct RenderFrame {
  std::vector<const Camera*> cameras;            // enabled cameras, lowest depth first (drawn first)
  std::vector<MeshDraw> meshes;                  // enabled renderers with a mesh, on active objects
  std::vector<const LineRenderer*> lines;        // enabled lines of two points or more
  std::vector<const Light*> lights;              // enabled lights
  std::vector<const ParticleSystem*> particles;  // enabled systems with particles in the air
  const Environment* environment = nullptr;      // the first enabled one; null for the default look
  std::vector<UiDrawItem> ui;                    // over the 3D view, back to front
  int screenWidth = 0;                           // pixels, as the device reports the window
  int screenHeight = 0;
  RenderSettings settings;  // from the device's quality level and resolution scale
};

}  // namespace engine
