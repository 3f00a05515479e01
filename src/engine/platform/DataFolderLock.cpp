#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "engine/platform/DataFolder.h"

namespace engine {

namespace {
// The folders this process holds, by the lock file's device and inode, so that another spelling of
// the same folder finds the same lock. A flock belongs to one open file: a second open of the file
// in this process would be refused like another copy of the game.
using FileId = std::pair<dev_t, ino_t>;
std::mutex& HeldMutex() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

struct DataFolderLock::Held {
  int fd = -1;
  FileId id;
  static std::map<FileId, std::weak_ptr<Held>>& All() {
    static std::map<FileId, std::weak_ptr<Held>> all;
    return all;
  }
  ~Held() {
    ::close(fd);  // lets go of the flock first, so a Take waiting on the mutex can have it at once
    std::lock_guard lock(HeldMutex());
    auto it = All().find(id);
    if (it != All().end() && it->second.expired()) All().erase(it);
  }
};

DataFolderLock::Result DataFolderLock::Take(const DataFolder& folder, std::string* error) {
  held_.reset();
  const std::string path = folder.PathOf(kFileName);
  auto fail = [&](const std::string& text) {
    if (error) *error = text;
    return Result::Failed;
  };
  // Never through a link: the lock file is ours, in the data folder.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return fail("cannot open " + path + ": " + std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("cannot use " + path + ": not a regular file");
  }
  const FileId id{st.st_dev, st.st_ino};
  std::lock_guard lock(HeldMutex());
  if (auto it = Held::All().find(id); it != Held::All().end()) {
    if (std::shared_ptr<Held> shared = it->second.lock()) {
      ::close(fd);
      held_ = std::move(shared);
      return Result::Taken;
    }
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd);
    if (e == EWOULDBLOCK) {
      if (error) *error = "another copy of the game is using the data folder " + folder.root();
      return Result::InUse;
    }
    return fail("cannot lock " + path + ": " + std::strerror(e));
  }
  auto held = std::make_shared<Held>();
  held->fd = fd;
  held->id = id;
  Held::All()[id] = held;
  held_ = std::move(held);
  return Result::Taken;
}

}  // namespace engine
