#pragma once
// The engine settings every benchmark runs with: a scratch data folder, no log file, a silent
// console, so that only the measured work shows in the figures.

#include "engine/Engine.h"

inline engine::EngineConfig QuietConfig() {
  engine::EngineConfig config;
  config.dataDir = "/tmp/busgame-bench";
  config.logToFile = false;
  config.consoleLogLevel = engine::LogLevel::Off;
  return config;
}
