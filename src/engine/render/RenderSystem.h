#pragma once
// Gathers what the world shows into a RenderFrame and hands it to the backend. The shell that
// owns a window makes one and calls Render from Engine::render; headless runs need none.

#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Engine;

class RenderSystem {
 public:
  // Draws through `backend`, or counts with a NullRenderBackend when none is given.
  explicit RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend = nullptr);
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  RenderBackend& backend() { return *backend_; }

  // What the world would draw now.
  RenderFrame Collect() const;
  // Collects and draws one frame.
  void Render();

 private:
  Engine& engine_;
  std::unique_ptr<RenderBackend> backend_;
};

}  // namespace engine
