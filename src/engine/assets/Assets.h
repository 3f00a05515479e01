#pragma once
// Named assets: audio clips, textures, sprites and meshes. Scene files and components name them;
// the first request loads the file from content/ (audio/<name>.wav, textures/<name>.png) or takes
// what code has added (generated meshes, synthesised clips). A missing asset becomes a named
// placeholder with a warning, so a level still runs.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"

namespace engine {

class Engine;

class Assets {
 public:
  explicit Assets(Engine& engine);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  std::shared_ptr<AudioClip> GetClip(std::string_view name);
  std::shared_ptr<Texture> GetTexture(std::string_view name);
  std::shared_ptr<Sprite> GetSprite(std::string_view name);
  std::shared_ptr<Mesh> GetMesh(std::string_view name);

  // Assets made in code; they replace any earlier asset of the same name.
  void Add(std::shared_ptr<AudioClip> clip);
  void Add(std::shared_ptr<Texture> texture);
  void Add(std::shared_ptr<Sprite> sprite);
  void Add(std::shared_ptr<Mesh> mesh);

  // Nothing to do each frame yet; kept for streaming.
  void Update();

 private:
  Engine& engine_;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes_;
};

}  // namespace engine
