#pragma once
// Reads scene and prefab files from the content folder: only plain names, only files that really lie
// under the folder (symbolic links followed), only up to scene_limits::kMaxFileBytes, and JSON that
// nests no deeper than scene_limits::kMaxJsonDepth. Safe to use from a worker thread.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

class LoadErrorSink;

class ContentFiles {
 public:
  explicit ContentFiles(std::string contentDir) : contentDir_(std::move(contentDir)) {}

  // Path of content/<folder>/<name>.json as shown in messages.
  std::string PathOf(std::string_view folder, std::string_view name) const;
  // Reads and parses content/<folder>/<name>.json into `document`; `file` gets its path for messages.
  bool Load(std::string_view folder, std::string_view name, std::string& file, nlohmann::ordered_json& document,
            LoadErrorSink& errors) const;
  // Parses JSON text; problems name `file` and the byte offset.
  static bool Parse(std::string_view file, std::string_view text, nlohmann::ordered_json& document,
                    LoadErrorSink& errors);

 private:
  bool ReadInside(const std::string& file, std::string& text, LoadErrorSink& errors) const;

  std::string contentDir_;
};

}  // namespace engine
