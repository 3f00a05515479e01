#pragma once
// Keeps the data folder to one copy of the game: two copies on one folder would each save over
// the other's progress, so the second is turned away while the first runs.

#include <memory>
#include <string>

namespace engine {

class DataFolder;

class DataFolderLock {
 public:
  enum class Result { Taken, InUse, Failed };

  static constexpr const char* kFileName = "busgame.lock";

  DataFolderLock() = default;
  ~DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes <folder>/busgame.lock (an exclusive flock, let go when this object goes or the process
  // ends): InUse when another process holds it, Failed (with `error`) when the file cannot be
  // made. Holders in one process share the folder's lock, so several engines of one test program
  // can use one folder.
  Result Take(const DataFolder& folder, std::string* error = nullptr);
  void Release() { held_.reset(); }
  bool held() const { return held_ != nullptr; }

 private:
  struct Held;
  std::shared_ptr<Held> held_;
};

}  // namespace engine
