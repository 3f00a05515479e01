#pragma once
// The developer log: information, warnings and errors, to the console and to a log file. The
// colour tags of the game's lines show as colours on a terminal and are left out of a redirected
// console and of the file; the history and the extra receivers get the lines as written. The file
// is never reached through a link, and past a few megabytes it moves to <file>.1 and starts anew.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// "debug", "info", "warning", "error", "off"; nullopt-like false on an unknown word.
bool ParseLogLevel(std::string_view text, LogLevel& out);
const char* LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  Log();
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void Info(std::string_view message) { Write(LogLevel::Info, message); }
  void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  void Error(std::string_view message) { Write(LogLevel::Error, message); }
  void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  void Write(LogLevel level, std::string_view message);

  // Lines below this level are not printed to the console (the file gets Info and above).
  void SetConsoleLevel(LogLevel level) { consoleLevel_ = level; }
  LogLevel consoleLevel() const { return consoleLevel_; }
  // Whether console lines carry terminal colours; at first, whether the console is a terminal.
  void SetConsoleColors(bool colors) { consoleColors_ = colors; }
  bool consoleColors() const { return consoleColors_; }
  // Appends to this file from now on; false if it cannot be opened (the console still works), with
  // the reason in fileError(). A link or anything but a regular file there is refused. A file
  // already past the size limit is moved to <path>.1 first.
  bool OpenFile(const std::string& path);
  const std::string& fileError() const { return fileError_; }
  // Bytes the file may reach before it moves to <path>.1 (replacing the older one) and a new one
  // starts; typical 4 MB.
  void SetFileSizeLimit(std::uintmax_t bytes) { fileSizeLimit_ = bytes; }
  static constexpr std::uintmax_t kDefaultFileSizeLimit = 4u * 1024u * 1024u;
  // Extra receivers (tests, the debug overlay).
  void AddSink(Sink sink) { sinks_.push_back(std::move(sink)); }

  // The lines written so far at Info and above, kept for tests and scripts.
  const std::vector<std::pair<LogLevel, std::string>>& history() const { return history_; }
  bool Contains(std::string_view text) const;
  void ClearHistory() { history_.clear(); }

 private:
  std::mutex mutex_;
  LogLevel consoleLevel_ = LogLevel::Info;
  bool consoleColors_ = false;
  bool OpenFileLocked(bool rotateIfFull);
  bool RotateFileLocked();
  void AppendToFileLocked(const std::string& text);

  int fileFd_ = -1;
  std::string filePath_;
  std::string fileError_;
  std::uintmax_t fileBytes_ = 0;
  std::uintmax_t fileSizeLimit_ = kDefaultFileSizeLimit;
  std::vector<Sink> sinks_;
  std::vector<std::pair<LogLevel, std::string>> history_;
};

}  // namespace engine
