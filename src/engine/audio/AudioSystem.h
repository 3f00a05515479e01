#pragma once
// Audio sources, clips and the master volume, over a backend (null by default).

namespace engine {

class Engine;

class AudioSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Mixes the playing sources' state for this frame.
  void Update();

 private:
  Engine& engine_;
};

}  // namespace engine
