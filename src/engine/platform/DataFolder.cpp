#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}
std::string Errno() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

DataFolder::DataFolder(std::string root) : root_(root.empty() ? DefaultRoot() : std::move(root)) {}

std::string DataFolder::DefaultRoot() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/busgame";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/busgame";
  return "./busgame-data";
}

bool DataFolder::Ensure(std::string* error) const {
  // Only the error_code calls: a name too long for the file system, or a folder under a file, is
  // an answer for the player, not a reason to abort the game.
  std::error_code ec;
  fs::create_directories(root_, ec);
  std::error_code statEc;
  if (fs::is_directory(root_, statEc)) return true;
  if (!ec) ec = statEc ? statEc : std::make_error_code(std::errc::not_a_directory);
  SetError(error, "cannot create data folder " + root_ + ": " + ec.message());
  return false;
}

bool DataFolder::IsSafeName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string DataFolder::PathOf(std::string_view name) const { return root_ + "/" + std::string(name); }

bool DataFolder::Exists(std::string_view name) const {
  if (!IsSafeName(name)) return false;
  std::error_code ec;
  return fs::is_regular_file(PathOf(name), ec);
}

std::optional<std::string> DataFolder::Read(std::string_view name, std::string* error) const {
  if (!IsSafeName(name)) {
    SetError(error, "refused file name '" + std::string(name) + "'");
    return std::nullopt;
  }
  std::ifstream in(PathOf(name), std::ios::binary);
  if (!in) {
    SetError(error, "cannot open " + PathOf(name));
    return std::nullopt;
  }
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) {
    SetError(error, "cannot read " + PathOf(name));
    return std::nullopt;
  }
  return out.str();
}

bool DataFolder::Write(std::string_view name, std::string_view content, std::string* error) const {
  if (!IsSafeName(name)) {
    SetError(error, "refused file name '" + std::string(name) + "'");
    return false;
  }
  if (!Ensure(error)) return false;
  const std::string target = PathOf(name);
  // A fresh file of a name no one else picked (mkostemp opens with O_CREAT | O_EXCL, mode 0600):
  // a link planted under the temporary's name is never followed, and a second copy of the game
  // writing the same file at the same time has a temporary of its own.
  std::string temp = target + ".tmp-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    SetError(error, "cannot write " + temp + ": " + Errno());
    return false;
  }
  const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  const std::string writeError = written ? "" : Errno();
  ::close(fd);
  if (!written) {
    ::unlink(temp.c_str());
    SetError(error, "cannot write " + temp + ": " + writeError);
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const std::string e = Errno();
    ::unlink(temp.c_str());
    SetError(error, "cannot replace " + target + ": " + e);
    return false;
  }
  // Sync the folder so the rename itself survives a power loss.
  if (const int dir = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool DataFolder::Delete(std::string_view name, std::string* error) const {
  if (!IsSafeName(name)) {
    SetError(error, "refused file name '" + std::string(name) + "'");
    return false;
  }
  std::error_code ec;
  fs::remove(PathOf(name), ec);
  if (ec) {
    SetError(error, "cannot delete " + PathOf(name) + ": " + ec.message());
    return false;
  }
  return true;
}

int DataFolder::RemoveLeftoverTemporaries() const {
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const size_t mark = name.rfind(".tmp-");
    // Exactly the six characters mkostemp fills in, so a player's own file is never touched.
    if (mark == std::string::npos || mark == 0 || name.size() != mark + 5 + 6) continue;
    // A link there is removed itself, never what it points at.
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

}  // namespace engine
