#pragma once
// What the last frame cost the GL backend, for the debug overlay and the benchmarks.

namespace engine::gl {

struct GlFrameStats {
  int drawCalls = 0;    // every glDraw* of the frame, shadows and UI included
  int triangles = 0;    // of the 3D meshes, shadow pass excluded
  int uiItems = 0;      // UI images and texts drawn
  float drawMs = 0.0f;  // CPU time spent issuing the frame, milliseconds
  int sceneWidth = 0;   // pixels the 3D view was drawn at, before stretching to the window
  int sceneHeight = 0;
};

}  // namespace engine::gl
