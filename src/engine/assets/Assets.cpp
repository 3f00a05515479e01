#include "engine/assets/Assets.h"

// Placeholder implementation; the assets helper replaces this file.
#include "engine/core/Engine.h"

namespace engine {

Assets::Assets(Engine& engine) : engine_(engine) {}
Assets::~Assets() = default;

namespace {
template <class T, class Map>
std::shared_ptr<T> GetOrMake(Map& map, std::string_view name) {
  if (auto it = map.find(name); it != map.end()) return it->second;
  auto made = std::make_shared<T>();
  made->name = std::string(name);
  map.emplace(std::string(name), made);
  return made;
}
}  // namespace

std::shared_ptr<AudioClip> Assets::GetClip(std::string_view name) { return GetOrMake<AudioClip>(clips_, name); }
std::shared_ptr<Texture> Assets::GetTexture(std::string_view name) { return GetOrMake<Texture>(textures_, name); }
std::shared_ptr<Sprite> Assets::GetSprite(std::string_view name) { return GetOrMake<Sprite>(sprites_, name); }
std::shared_ptr<Mesh> Assets::GetMesh(std::string_view name) { return GetOrMake<Mesh>(meshes_, name); }
void Assets::Add(std::shared_ptr<AudioClip> clip) { clips_[clip->name] = std::move(clip); }
void Assets::Add(std::shared_ptr<Texture> texture) { textures_[texture->name] = std::move(texture); }
void Assets::Add(std::shared_ptr<Sprite> sprite) { sprites_[sprite->name] = std::move(sprite); }
void Assets::Add(std::shared_ptr<Mesh> mesh) { meshes_[mesh->name] = std::move(mesh); }
void Assets::Update() {}

}  // namespace engine
