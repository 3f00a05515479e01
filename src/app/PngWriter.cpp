#include "app/PngWriter.h"

#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

namespace {

struct FileSink {
  std::FILE* file = nullptr;
  bool failed = false;
};

void WriteChunk(void* context, void* data, int size) {
  auto* sink = static_cast<FileSink*>(context);
  if (sink->failed || size <= 0) return;
  if (std::fwrite(data, 1, static_cast<size_t>(size), sink->file) != static_cast<size_t>(size)) sink->failed = true;
}

}  // namespace

bool PngWriter::Write(const std::string& path, const FrameImage& image, std::string& error) {
  if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    error = "cannot write " + path + ": the frame has no pixels";
    return false;
  }
  // The file is opened here rather than by stb so that a refusal comes with the system's reason.
  FileSink sink;
  sink.file = std::fopen(path.c_str(), "wb");
  if (sink.file == nullptr) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  const int encoded =
      stbi_write_png_to_func(WriteChunk, &sink, image.width, image.height, 4, image.rgba.data(), image.width * 4);
  const bool closed = std::fclose(sink.file) == 0;
  if (encoded == 0 || sink.failed || !closed) {
    error =
        "cannot write " + path + (encoded == 0 ? ": PNG encoding failed" : ": " + std::string(std::strerror(errno)));
    std::remove(path.c_str());  // a half-written picture is worse than none
    return false;
  }
  return true;
}

}  // namespace app
