#pragma once
// Writes a FrameImage as a PNG file (screenshots, recordings).

#include <string>

#include "app/FrameImage.h"

namespace app {

class PngWriter {
 public:
  // False with a reason naming the file (a missing folder, no permission, a full disk).
  static bool Write(const std::string& path, const FrameImage& image, std::string& error);
};

}  // namespace app
