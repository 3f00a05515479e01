#pragma once
// Touches, keys and named game inputs for this frame, with values a test can set.

namespace engine {

class Engine;

class Input {
 public:
  explicit Input(Engine& engine);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Starts a new frame of input.
  void Update();

 private:
  Engine& engine_;
};

}  // namespace engine
