#pragma once
// Named assets: audio clips, textures, sprites and meshes. Scene files and components name them;
// the first request loads the file from content/ (audio/<name>.wav, textures/<name>.png) or takes
// what code has added (generated meshes, synthesised clips). A missing asset becomes a named
// placeholder with a warning, so a level still runs.
//
// Animation clips and animator controllers (animations()) and materials (materials()) are made in
// code and registered by name; scene files name them or describe them inline.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"

namespace engine {

class AnimationLibrary;
class Engine;
class MaterialLibrary;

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

  // Clips and controllers by name (engine/animation/AnimationLibrary.h).
  AnimationLibrary& animations() { return *animations_; }
  // Shared materials by name (engine/render/MaterialLibrary.h).
  MaterialLibrary& materials() { return *materials_; }

  // Nothing to do each frame yet; kept for streaming.
  void Update();

 private:
  std::shared_ptr<AudioClip> LoadClip(std::string_view name);
  std::shared_ptr<Texture> LoadTexture(std::string_view name);
  // The content folder's path of `name` under `folder` with `extension`, or empty (with a warning)
  // when the name could leave content/.
  std::string ContentPath(std::string_view folder, std::string_view name, std::string_view extension);

  Engine& engine_;
  std::unique_ptr<AnimationLibrary> animations_;
  std::unique_ptr<MaterialLibrary> materials_;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes_;
};

}  // namespace engine
