#pragma once
// Named assets (clips, textures, sprites, materials, meshes) loaded from content/ or made in code.

namespace engine {

class Engine;

class Assets {
 public:
  explicit Assets(Engine& engine);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // Nothing to do each frame.
  void Update();

 private:
  Engine& engine_;
};

}  // namespace engine
