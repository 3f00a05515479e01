#pragma once
// The 3D pass's textures on the GPU: each engine Texture is uploaded once with mipmaps (the UI's
// own cache keeps its sprites unmipmapped and premultiplied) and reused. Keyed and released like
// GlMeshCache: a weak owner, so a texture freed and replaced at the same address is uploaded
// afresh; entries unused for a while are dropped. A missing, empty or placeholder texture
// samples as white. Rows are flipped on upload so that v = 0 is the bottom of the image.

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetTypes.h"

namespace engine::gl {

class GlSceneTextureCache {
 public:
  GlSceneTextureCache() = default;
  GlSceneTextureCache(const GlSceneTextureCache&) = delete;
  GlSceneTextureCache& operator=(const GlSceneTextureCache&) = delete;
  ~GlSceneTextureCache();

  // Makes the white texture; needs a current GL context.
  void Init();
  // The GL texture for `texture` in frame `frame` (uploaded if new or changed); white for null.
  GLuint Get(const std::shared_ptr<Texture>& texture, std::uint64_t frame);
  GLuint white() const { return white_; }
  // Releases what was not used during the last `keepFrames` frames, and textures that are gone.
  void Sweep(std::uint64_t frame, std::uint64_t keepFrames);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<Texture> owner;
    GLuint id = 0;
    const void* data = nullptr;
    size_t bytes = 0;
    std::uint64_t lastUsed = 0;
  };

  void Upload(Entry& entry, const Texture& texture);

  GLuint white_ = 0;
  std::unordered_map<const Texture*, Entry> entries_;
  std::vector<std::uint8_t> flipScratch_;
};

}  // namespace engine::gl
