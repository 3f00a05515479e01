/*
 * Maps each source texture to a GL texture, uploading a premultiplied copy when Get finds no
 * current one. An entry is reused only while its owner is alive and its size and pixel buffer are
 * unchanged. DropFreed removes entries whose owners have gone, and both it and the destructor need
 * the GL context current.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <vector>

namespace engine::gl {

GlTextureCache::~GlTextureCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
}

bool GlTextureCache::IsCurrent(const Entry& entry, const std::shared_ptr<Texture>& texture) {
  // A live owner at the same address is the same texture; an expired one was freed.
  if (entry.owner.expired() || entry.owner.lock() != texture) return false;
  // Pixels are compared by buffer address, not by content.
  return entry.width == texture->width && entry.height == texture->height && entry.pixels == texture->rgba.data();
}

void GlTextureCache::Upload(Entry& entry, const Texture& texture) {
  const bool usable = texture.width > 0 && texture.height > 0 &&
                      texture.rgba.size() >= static_cast<size_t>(texture.width) * texture.height * 4;
  const int width = usable ? texture.width : 1;
  const int height = usable ? texture.height : 1;
  // The fill makes an unusable texture a single opaque white texel.
  std::vector<std::uint8_t> premultiplied(static_cast<size_t>(width) * height * 4, 255);
  if (usable) {
    for (size_t i = 0; i < premultiplied.size(); i += 4) {
      const unsigned alpha = texture.rgba[i + 3];
      // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
      for (size_t c = 0; c < 3; ++c)
        premultiplied[i + c] = static_cast<std::uint8_t>((texture.rgba[i + c] * alpha + 127) / 255);
      premultiplied[i + 3] = static_cast<std::uint8_t>(alpha);
    }
  }
  // A repeated upload keeps the same GL name.
  if (entry.id == 0) glGenTextures(1, &entry.id);
  glBindTexture(GL_TEXTURE_2D, entry.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
  // Only level 0 exists, so a mipmapped filter would leave the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Records the source's own size, not the 1x1 fallback, so an unusable texture is not uploaded
  // again on each Get.
  entry.width = texture.width;
  entry.height = texture.height;
  entry.pixels = texture.rgba.data();
}

GLuint GlTextureCache::Get(const std::shared_ptr<Texture>& texture) {
  if (texture == nullptr) return 0;
  Entry& entry = entries_[texture.get()];
  if (entry.id != 0 && IsCurrent(entry, texture)) return entry.id;
  // A stale entry at a reused address is taken over here, GL name included.
  entry.owner = texture;
  Upload(entry, *texture);
  return entry.id;
}

void GlTextureCache::DropFreed() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::gl
