#pragma once
// The kinds of assets a scene names: clips, textures, sprites and meshes. Assets are shared and
// looked up by name (engine::Assets); a field holding one is a std::shared_ptr to it.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds
  int frequency = 22050;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved; empty for a placeholder and an encoded clip
  std::vector<std::uint8_t> encoded;  // an Ogg Vorbis file, decoded by the backend when first heard
  std::string file;                   // where it was loaded from, if anywhere
  bool placeholder = false;           // stands in for a missing or broken file (silent)
};

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, may be empty for a named placeholder
  bool placeholder = false;        // stands in for a missing or broken file (1x1 white)
};

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  glm::vec4 rect{0, 0, 1, 1};  // normalised x, y, width, height within the texture
};

struct Mesh {
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> colors;
  std::vector<std::uint32_t> indices;  // triangles
  bool placeholder = false;            // stands in for a mesh no code has added (unit cube)
};

}  // namespace engine
