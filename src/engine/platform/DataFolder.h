#pragma once
// The persistent data folder: whole-file read, write, exists and delete by file name.
// Names are plain file names; anything that could leave the folder is refused.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  explicit DataFolder(std::string root = {});

  const std::string& root() const { return root_; }
  // Creates the folder if needed; false (with `error`, naming the folder) when it cannot be made:
  // a name too long, a file in the way, no access.
  bool Ensure(std::string* error = nullptr) const;

  // A plain file name: not empty, no '/', '\\' or NUL, not "." or "..".
  static bool IsSafeName(std::string_view name);
  std::string PathOf(std::string_view name) const;

  bool Exists(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name, std::string* error = nullptr) const;
  // Replaces the file atomically: a temporary file of a fresh name (<name>.tmp-XXXXXX, made
  // exclusively, never through a link, readable by the owner only) in the same folder is written
  // and synced, then renamed over the old one, so a crash leaves the old file or the new one and
  // two writers at once each leave a whole file.
  bool Write(std::string_view name, std::string_view content, std::string* error = nullptr) const;
  bool Delete(std::string_view name, std::string* error = nullptr) const;
  // Removes the temporaries (<name>.tmp-XXXXXX) a run killed mid-write left in the folder, and
  // returns how many. Only the copy that holds the folder's lock may call it: another copy's
  // write in flight would lose its file.
  int RemoveLeftoverTemporaries() const;

  // The default folder: $XDG_DATA_HOME/busgame, else ~/.local/share/busgame.
  static std::string DefaultRoot();

 private:
  std::string root_;
};

}  // namespace engine
