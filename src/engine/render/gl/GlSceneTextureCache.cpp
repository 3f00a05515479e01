/*
 * Gives each engine texture a mipmapped GL texture and hands back the same id until the source
 * changes. Get finds the entry by the texture's address, checks its owner and pixel buffer, and
 * has Upload refill it when they differ; Sweep deletes entries by the frame number Get stamped on
 * them. Unusable input gets white_, so Init must run before Get. The destructor deletes GL
 * textures and needs the context current too.
 */
#include "engine/render/gl/GlSceneTextureCache.h"

#include <cstring>

namespace engine::gl {

GlSceneTextureCache::~GlSceneTextureCache() {
  for (auto& [key, entry] : entries_)
    if (entry.id != 0) glDeleteTextures(1, &entry.id);
  if (white_ != 0) glDeleteTextures(1, &white_);
}

void GlSceneTextureCache::Init() {
  if (white_ != 0) return;
  const std::uint8_t pixel[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  // GL's default minifying filter expects mipmaps; with this single level the texture would be
  // incomplete and not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLuint GlSceneTextureCache::Get(const std::shared_ptr<Texture>& texture, std::uint64_t frame) {
  if (!texture || texture->placeholder || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() != static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height) * 4)
    return white_;
  Entry& entry = entries_[texture.get()];
  // Two pointers share an owner when neither orders before the other.
  const bool sameOwner =
      !entry.owner.owner_before(texture) && !texture.owner_before(entry.owner) && !entry.owner.expired();
  if (!sameOwner || entry.data != texture->rgba.data() || entry.bytes != texture->rgba.size()) {
    entry.owner = texture;
    Upload(entry, *texture);
  }
  entry.lastUsed = frame;
  return entry.id;
}

void GlSceneTextureCache::Sweep(std::uint64_t frame, std::uint64_t keepFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With keepFrames 60, an entry last used in frame 100 survives frame 160 and goes in 161.
    if (it->second.owner.expired() || it->second.lastUsed + keepFrames < frame) {
      if (it->second.id != 0) glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlSceneTextureCache::Upload(Entry& entry, const Texture& texture) {
  entry.data = texture.rgba.data();
  entry.bytes = texture.rgba.size();
  if (entry.id == 0) glGenTextures(1, &entry.id);
  const size_t row = static_cast<size_t>(texture.width) * 4;
  flipScratch_.resize(texture.rgba.size());
  // In an image of 4 rows, row 0 lands in row 3.
  for (int y = 0; y < texture.height; ++y)
    std::memcpy(flipScratch_.data() + static_cast<size_t>(texture.height - 1 - y) * row,
                texture.rgba.data() + static_cast<size_t>(y) * row, row);
  glBindTexture(GL_TEXTURE_2D, entry.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               flipScratch_.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace engine::gl
