#pragma once
// Canvases, rectangles, touch hit-testing and click dispatch.

namespace engine {

class Engine;

class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Delivers this frame's touches to the topmost UI element under them.
  void Update();

 private:
  Engine& engine_;
};

}  // namespace engine
