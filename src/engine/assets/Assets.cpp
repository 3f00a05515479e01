#include "engine/assets/Assets.h"

#include <stb/stb_image.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/OggDecoder.h"
#include "engine/assets/WavDecoder.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

namespace {

// Files larger than this are refused rather than read whole; no clip or texture of the game
// comes near it.
constexpr std::uintmax_t kMaxAssetFileBytes = 256u * 1024u * 1024u;
constexpr float kPlaceholderClipSeconds = 1.0f;

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot be read";
    return false;
  }
  if (size > kMaxAssetFileBytes) {
    error = "is too large";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  bytes.resize(static_cast<size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    error = "cannot be read";
    return false;
  }
  return true;
}

// A silent clip with a real length, so a source that plays it still ends the way the game expects.
std::shared_ptr<AudioClip> PlaceholderClip(std::string_view name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::string(name);
  clip->length = kPlaceholderClipSeconds;
  clip->placeholder = true;
  return clip;
}

std::shared_ptr<Texture> PlaceholderTexture(std::string_view name) {
  auto texture = std::make_shared<Texture>();
  texture->name = std::string(name);
  texture->width = 1;
  texture->height = 1;
  texture->rgba = {255, 255, 255, 255};
  texture->placeholder = true;
  return texture;
}

// A cube of side 1 centred on the origin: six faces of four vertices each, so every face keeps
// its own normal (flat shading) and its own 0..1 texture square.
std::shared_ptr<Mesh> PlaceholderCube(std::string_view name) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = std::string(name);
  mesh->placeholder = true;
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // Two axes spanning the face; with v = n x u, u x v is n, so the triangles wind
    // counter-clockwise seen from outside.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(-n.z, 0, n.x);
    const glm::vec3 v = glm::cross(n, u);
    const auto base = static_cast<std::uint32_t>(mesh->positions.size());
    const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const glm::vec2& c : corners) {
      mesh->positions.push_back(0.5f * n + (c.x - 0.5f) * u + (c.y - 0.5f) * v);
      mesh->normals.push_back(n);
      mesh->uvs.push_back(c);
      mesh->colors.emplace_back(1.0f);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + i);
  }
  return mesh;
}

}  // namespace

Assets::Assets(Engine& engine)
    : engine_(engine),
      animations_(std::make_unique<AnimationLibrary>(engine.log())),
      materials_(std::make_unique<MaterialLibrary>(engine.log())) {}
Assets::~Assets() = default;

std::string Assets::ContentPath(std::string_view folder, std::string_view name, std::string_view extension) {
  if (!SceneLoader::IsSafeContentName(name)) return {};
  return engine_.config().contentDir + "/" + std::string(folder) + "/" + std::string(name) + std::string(extension);
}

std::shared_ptr<AudioClip> Assets::GetClip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  auto clip = LoadClip(name);
  clips_.emplace(std::string(name), clip);  // a placeholder too: the warning comes once per name
  return clip;
}

std::shared_ptr<AudioClip> Assets::LoadClip(std::string_view name) {
  const std::string what = "audio clip '" + std::string(name) + "'";
  const std::string contentPath = ContentPath("audio", name, "");
  if (contentPath.empty()) {
    engine_.log().Warning(what + " is not a content name; a silent placeholder plays instead");
    return PlaceholderClip(name);
  }
  // The build's synthesised and spoken clips sit in the generated folder; a file in content/
  // of the same name takes their place. In each folder the compressed form (how the game is
  // installed) comes before the .wav (what a content author drops in).
  std::vector<std::string> candidates = {contentPath + ".ogg", contentPath + ".wav"};
  const std::string& generatedDir = engine_.config().generatedDir;
  if (!generatedDir.empty()) {
    const std::string generated = generatedDir + "/audio/" + std::string(name);
    candidates.push_back(generated + ".ogg");
    candidates.push_back(generated + ".wav");
  }
  std::error_code ec;
  std::string path;
  for (const std::string& candidate : candidates)
    if (std::filesystem::is_regular_file(candidate, ec)) {
      path = candidate;
      break;
    }
  if (path.empty()) {
    engine_.log().Warning(what + ": no file " + contentPath + ".ogg or .wav" +
                          (generatedDir.empty() ? "" : " nor in " + generatedDir + "/audio") +
                          "; a silent placeholder plays instead");
    return PlaceholderClip(name);
  }
  std::vector<std::uint8_t> bytes;
  std::string error;
  auto clip = std::make_shared<AudioClip>();
  const bool ogg = path.ends_with(".ogg");
  const bool decoded =
      ReadWholeFile(path, bytes, error) && (ogg ? ReadOggVorbis(bytes, *clip, error) : DecodeWav(bytes, *clip, error));
  // A clip that ends before it starts would cut short whatever waits for it (a voice line).
  if (decoded && clip->length <= 0.0f) error = "it holds no samples";
  if (!error.empty()) {
    engine_.log().Warning(what + ": " + path + ": " + error + "; a silent placeholder plays instead");
    return PlaceholderClip(name);
  }
  clip->name = std::string(name);
  clip->file = path;
  return clip;
}

std::shared_ptr<Texture> Assets::GetTexture(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  auto texture = LoadTexture(name);
  textures_.emplace(std::string(name), texture);
  return texture;
}

std::shared_ptr<Texture> Assets::LoadTexture(std::string_view name) {
  const std::string path = ContentPath("textures", name, ".png");
  const std::string what = "texture '" + std::string(name) + "'";
  if (path.empty()) {
    engine_.log().Warning(what + " is not a content name; plain white is used instead");
    return PlaceholderTexture(name);
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    engine_.log().Warning(what + ": no file " + path + "; plain white is used instead");
    return PlaceholderTexture(name);
  }
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!ReadWholeFile(path, bytes, error) || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    engine_.log().Warning(what + ": " + path + " " + (error.empty() ? "is too large" : error) +
                          "; plain white is used instead");
    return PlaceholderTexture(name);
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (pixels == nullptr) {
    engine_.log().Warning(what + ": " + path + " is not a readable image (" + stbi_failure_reason() +
                          "); plain white is used instead");
    return PlaceholderTexture(name);
  }
  auto texture = std::make_shared<Texture>();
  texture->name = std::string(name);
  texture->width = width;
  texture->height = height;
  texture->rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  stbi_image_free(pixels);
  return texture;
}

std::shared_ptr<Sprite> Assets::GetSprite(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::string(name);
  sprite->texture = GetTexture(name);  // the whole texture of the same name
  sprites_.emplace(std::string(name), sprite);
  return sprite;
}

std::shared_ptr<Mesh> Assets::GetMesh(std::string_view name) {
  if (auto it = meshes_.find(name); it != meshes_.end()) return it->second;
  engine_.log().Warning("mesh '" + std::string(name) + "' was never built; a unit cube stands in for it");
  auto mesh = PlaceholderCube(name);
  meshes_.emplace(std::string(name), mesh);
  return mesh;
}

void Assets::Add(std::shared_ptr<AudioClip> clip) { clips_[clip->name] = std::move(clip); }
void Assets::Add(std::shared_ptr<Texture> texture) { textures_[texture->name] = std::move(texture); }
void Assets::Add(std::shared_ptr<Sprite> sprite) { sprites_[sprite->name] = std::move(sprite); }
void Assets::Add(std::shared_ptr<Mesh> mesh) { meshes_[mesh->name] = std::move(mesh); }
void Assets::Update() {}

}  // namespace engine
