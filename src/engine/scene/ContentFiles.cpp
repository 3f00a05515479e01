/*
 * Turns a content name into parsed JSON through a chain of checks that stops at the first failure.
 * Load checks the name, ReadInside resolves links and checks place, type and size before reading,
 * and Parse checks size and depth before the JSON library sees the text. A failure is reported to
 * the error sink and returns false.
 */
#include "engine/scene/ContentFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/scene/LoadErrorSink.h"
#include "engine/scene/SceneLimits.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Position (1 for the first byte, as the parser counts) of the first bracket that nests deeper than
// the limit, or npos. The parser itself copes
// with any depth, but copying and comparing values recurses, so deep files are refused up front.
size_t TooDeepAt(std::string_view text) {
  // With a limit of 2, "[[[" takes depth to 3 at i = 2 and returns 3.
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // A quote after a backslash does not close the string, and brackets inside strings are not
      // counted.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > scene_limits::kMaxJsonDepth) return i + 1;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is for people.
std::string PlainMessage(const char* what) {
  std::string message(what);
  if (!message.empty() && message.front() == '[') {
    const size_t end = message.find("] ");
    if (end != std::string::npos) message.erase(0, end + 2);
  }
  return message;
}

bool IsInside(const fs::path& root, const fs::path& path) {
  // Compares whole path parts, so /data/content2/a is outside /data/content although the text
  // begins the same. The root itself does not count as inside. Both paths must be canonical, or
  // ".." and links would mislead the comparison.
  auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return r == root.end() && p != path.end();
}

}  // namespace

std::string ContentFiles::PathOf(std::string_view folder, std::string_view name) const {
  // The extension is appended to the name, not swapped in, so "level.1" gives level.1.json.
  return (fs::path(contentDir_) / folder / (std::string(name) + ".json")).string();
}

bool ContentFiles::Load(std::string_view folder, std::string_view name, std::string& file,
                        nlohmann::ordered_json& document, LoadErrorSink& errors) const {
  if (!SceneLoader::IsSafeContentName(name)) {
    // PathOf has not run yet, so messages show the refused name itself.
    file = std::string(name);
    errors.Add(file, "",
               "not a plain content name (letters, digits, '_', '-', '.', ' ' and '/' between parts); "
               "it could leave the " +
                   std::string(folder) + " folder");
    return false;
  }
  file = PathOf(folder, name);
  std::string text;
  return ReadInside(file, text, errors) && Parse(file, text, document, errors);
}

bool ContentFiles::ReadInside(const std::string& file, std::string& text, LoadErrorSink& errors) const {
  std::error_code ec;
  const fs::path root = fs::canonical(contentDir_, ec);
  if (ec) {
    errors.Add(file, "", "the content folder '" + contentDir_ + "' cannot be opened");
    return false;
  }
  // Asked before the file's canonical path, which also fails for a missing file and would give the
  // message about links.
  if (!fs::exists(file, ec)) {
    errors.Add(file, "", "no such file");
    return false;
  }
  const fs::path real = fs::canonical(file, ec);
  if (ec || !IsInside(root, real)) {
    errors.Add(file, "", "the file lies outside the content folder (a link?)");
    return false;
  }
  if (!fs::is_regular_file(real, ec)) {
    errors.Add(file, "", "not a regular file");
    return false;
  }
  // The size is checked before the buffer is allocated, so an oversized file costs no memory.
  const auto size = fs::file_size(real, ec);
  if (ec || size > scene_limits::kMaxFileBytes) {
    errors.Add(file, "", "the file is larger than " + std::to_string(scene_limits::kMaxFileBytes >> 20) + " MB");
    return false;
  }
  std::ifstream in(real, std::ios::binary);
  text.resize(static_cast<size_t>(size));
  // A file that shrank since its size was taken fails here, because read wants exactly that many
  // bytes.
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
    errors.Add(file, "", "the file cannot be read");
    return false;
  }
  return true;
}

bool ContentFiles::Parse(std::string_view file, std::string_view text, nlohmann::ordered_json& document,
                         LoadErrorSink& errors) {
  // Repeated here because Parse is public and may get text that did not come through ReadInside.
  if (text.size() > scene_limits::kMaxFileBytes) {
    errors.Add(std::string(file), "",
               "the file is larger than " + std::to_string(scene_limits::kMaxFileBytes >> 20) + " MB");
    return false;
  }
  if (const size_t at = TooDeepAt(text); at != std::string_view::npos) {
    errors.Add(std::string(file), "byte " + std::to_string(at),
               "JSON nested deeper than " + std::to_string(scene_limits::kMaxJsonDepth) + " levels");
    return false;
  }
  try {
    // document keeps its old value if parse throws.
    document = nlohmann::ordered_json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    errors.Add(std::string(file), "byte " + std::to_string(e.byte), "bad JSON: " + PlainMessage(e.what()));
    return false;
  } catch (const std::exception& e) {
    // Reached by errors other than bad syntax, such as a number too large for a double.
    errors.Add(std::string(file), "", std::string("bad JSON: ") + e.what());
    return false;
  }
  return true;
}

}  // namespace engine
