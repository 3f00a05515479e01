#include "engine/platform/Device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/platform/KeyValueStore.h"

extern char** environ;

namespace engine {

namespace {
int ReadMemoryMB() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long kb = 0;
  while (in >> key >> kb) {
    if (key == "MemTotal:") return static_cast<int>(kb / 1024);
    in.ignore(256, '\n');
  }
  return 4096;
}

// Starts xdg-open with the address as its one argument; no shell ever sees it.
bool SpawnOpener(const std::string& url) {
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
  return true;
}
}  // namespace

Device::Device() : systemMemorySizeMB(ReadMemoryMB()), urlOpener(SpawnOpener) {}

bool Device::IsWebAddress(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

bool Device::OpenURL(std::string_view url) {
  if (!IsWebAddress(url)) return false;
  lastOpenedURL = std::string(url);
  return urlOpener ? urlOpener(lastOpenedURL) : false;
}

void Device::SetQualityLevel(int level, KeyValueStore& settings) {
  qualityLevel = std::clamp(level, 0, 2);
  settings.SetInt(kQualityLevelKey, qualityLevel);
}

void Device::RestoreQualityLevel(const KeyValueStore& settings) {
  if (settings.HasKey(kQualityLevelKey)) qualityLevel = std::clamp(settings.GetInt(kQualityLevelKey), 0, 2);
}

}  // namespace engine
