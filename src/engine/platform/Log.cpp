/*
 * Sends each line to the console, the log file, the history and the sinks, each with its own rule
 * for levels and colour tags. Write does this under the mutex; the methods ending in Locked count
 * on their caller holding it. The file's size is tracked in fileBytes_, and a full file is moved
 * aside before the next line goes in.
 */
#include "engine/platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "engine/platform/LogMarkup.h"

namespace engine {

namespace {
constexpr size_t kHistoryLimit = 10000;  // keeps a long headless run from growing without end
}

// The match is exact and in lower case; on an unknown word `out` keeps its value.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
  static constexpr std::pair<std::string_view, LogLevel> kNames[] = {{"debug", LogLevel::Debug},
                                                                     {"info", LogLevel::Info},
                                                                     {"warning", LogLevel::Warning},
                                                                     {"error", LogLevel::Error},
                                                                     {"off", LogLevel::Off}};
  for (const auto& [name, level] : kNames)
    if (name == text) {
      out = level;
      return true;
    }
  return false;
}

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Off: return "off";
  }
  return "?";
}

Log::Log() : consoleColors_(isatty(fileno(stderr)) != 0) {}

Log::~Log() {
  if (fileFd_ >= 0) ::close(fileFd_);
}

// The old file is closed first, so a failed open leaves file logging off rather than going on in
// the old file.
bool Log::OpenFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (fileFd_ >= 0) ::close(fileFd_);
  fileFd_ = -1;
  filePath_ = path;
  fileError_.clear();
  return OpenFileLocked(true);
}

bool Log::OpenFileLocked(bool rotateIfFull) {
  // O_NOFOLLOW: a link planted where the log goes must not make the game append to its target.
  // O_NONBLOCK keeps a FIFO there from hanging the start; it is refused below like any non-file.
  const int fd = ::open(filePath_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) {
    // ELOOP is how open reports a link under O_NOFOLLOW.
    fileError_ = errno == ELOOP ? "it is a link" : std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    fileError_ = "not a regular file";
    return false;
  }
  ::fcntl(fd, F_SETFL, O_APPEND);
  fileFd_ = fd;
  fileBytes_ = static_cast<std::uintmax_t>(st.st_size);
  // After a rotation the flag is false. With a limit of 0 even a new, empty file counts as full,
  // and the two methods would otherwise call each other without end.
  return rotateIfFull && fileBytes_ >= fileSizeLimit_ ? RotateFileLocked() : true;
}

bool Log::RotateFileLocked() {
  ::close(fileFd_);
  // Cleared before the rename, so that if the move fails Write sees no open file and skips it.
  fileFd_ = -1;
  // rename replaces the older .1, and a link there is replaced, never followed.
  if (::rename(filePath_.c_str(), (filePath_ + ".1").c_str()) != 0) {
    fileError_ = std::string("cannot move the full log aside: ") + std::strerror(errno);
    return false;
  }
  return OpenFileLocked(false);
}

void Log::AppendToFileLocked(const std::string& text) {
  // The size is tested before the write, so a line is not split between files and the file may
  // pass its limit by one line.
  if (fileBytes_ >= fileSizeLimit_ && !RotateFileLocked()) {
    // Goes straight to the console, since Write would lock the mutex that is already held.
    std::cerr << "[warning] the log file " << filePath_ << " stopped: " << fileError_ << '\n';
    return;
  }
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fileFd_, p, left);
    // write may be interrupted or take only part of the text, so the loop goes on from where it
    // stopped.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a full disk costs log lines, never the game
    p += n;
    left -= static_cast<size_t>(n);
    fileBytes_ += static_cast<std::uintmax_t>(n);
  }
}

void Log::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(mutex_);
  const std::string line = std::string("[") + LogLevelName(level) + "] " + std::string(message);
  if (level >= consoleLevel_ && consoleLevel_ != LogLevel::Off)
    std::cerr << (consoleColors_ ? LogMarkup::ToAnsi(line) : LogMarkup::Strip(line)) << '\n';
  if (level >= LogLevel::Info) {
    if (fileFd_ >= 0) AppendToFileLocked(LogMarkup::Strip(line) + '\n');
    // Drops the oldest half at once, 5000 lines, so that the costly shift at the front happens
    // rarely.
    if (history_.size() >= kHistoryLimit) history_.erase(history_.begin(), history_.begin() + kHistoryLimit / 2);
    history_.emplace_back(level, std::string(message));
  }
  // Sinks get every level, Debug included, and run with the mutex held, so a sink must not write
  // to this log.
  for (auto& sink : sinks_) sink(level, std::string(message));
}

bool Log::Contains(std::string_view text) const {
  for (const auto& [level, line] : history_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
