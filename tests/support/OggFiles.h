#pragma once
// Ogg Vorbis files for the tests, made from .wav bytes by the build's encoder (oggenc), the one
// that encodes the game's clips. Empty when the build found no encoder: the caller skips.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace testing_support {

inline bool HaveOggEncoder() { return std::string(BUSGAME_OGGENC).find('/') != std::string::npos; }

inline std::vector<std::uint8_t> EncodeOgg(const std::vector<std::uint8_t>& wav) {
  if (!HaveOggEncoder()) return {};
  TempFolder folder;
  const std::filesystem::path in = std::filesystem::path(folder.path()) / "clip.wav";
  const std::filesystem::path out = std::filesystem::path(folder.path()) / "clip.ogg";
  {
    std::ofstream file(in, std::ios::binary);
    file.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }
  const std::string command = std::string(BUSGAME_OGGENC) + " --quiet --quality=3 --output=" + out.string() + " " +
                              in.string() + " > /dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream file(out, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

}  // namespace testing_support
