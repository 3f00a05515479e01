#include "engine/platform/Log.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "engine/platform/LogMarkup.h"

namespace engine {

namespace {
constexpr size_t kHistoryLimit = 10000;  // keeps a long headless run from growing without end
}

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

bool Log::OpenFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  file_.close();
  file_.open(path, std::ios::app);
  return file_.is_open();
}

void Log::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(mutex_);
  const std::string line = std::string("[") + LogLevelName(level) + "] " + std::string(message);
  if (level >= consoleLevel_ && consoleLevel_ != LogLevel::Off)
    std::cerr << (consoleColors_ ? LogMarkup::ToAnsi(line) : LogMarkup::Strip(line)) << '\n';
  if (level >= LogLevel::Info) {
    if (file_.is_open()) file_ << LogMarkup::Strip(line) << '\n' << std::flush;
    if (history_.size() >= kHistoryLimit) history_.erase(history_.begin(), history_.begin() + kHistoryLimit / 2);
    history_.emplace_back(level, std::string(message));
  }
  for (auto& sink : sinks_) sink(level, std::string(message));
}

bool Log::Contains(std::string_view text) const {
  for (const auto& [level, line] : history_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
