#pragma once
// GL textures of the sprites' textures, uploaded once and kept while the texture lives.
//
// Entries are found by the texture's address but remember it weakly: once the texture is freed,
// its entry is stale (even if a new texture is later made at the same address) and is dropped
// with its GL texture. A texture whose pixels were replaced is uploaded again.
//
// Texture::rgba holds the top row first; the GL texture keeps that order, so t = 0 is the top of
// the image. Texels are stored premultiplied by alpha, so filtered edges have no dark fringe.

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/assets/AssetTypes.h"

namespace engine::gl {

class GlTextureCache {
 public:
  GlTextureCache() = default;
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;
  ~GlTextureCache();

  // The GL texture showing `texture`; uploading it (on first use) binds it on the active unit.
  GLuint Get(const std::shared_ptr<Texture>& texture);
  // Deletes the GL textures of textures that are gone.
  void DropFreed();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<Texture> owner;
    GLuint id = 0;
    int width = 0;
    int height = 0;
    const std::uint8_t* pixels = nullptr;  // the pixel buffer it was uploaded from
  };
  static bool IsCurrent(const Entry& entry, const std::shared_ptr<Texture>& texture);
  static void Upload(Entry& entry, const Texture& texture);

  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace engine::gl
