/*
 * Reads the machine's memory size, opens web addresses in the desktop's browser and keeps the
 * quality level in range. An address must pass IsWebAddress; it is then noted in lastOpenedURL and
 * goes to urlOpener if one is set, to the log on a headless run, or else to StartOpener.
 * StartOpener settles the program path, the arguments and the environment before it forks, so that
 * nothing is left to allocate in the child. The quality level passes through a KeyValueStore,
 * which carries it from one run to the next.
 */
#include "engine/platform/Device.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Takes each line as a name and a number: "MemTotal: 16384000 kB" gives 16384000 / 1024 = 16000.
int ReadMemoryMB() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long kb = 0;
  while (in >> key >> kb) {
    if (key == "MemTotal:") return static_cast<int>(kb / 1024);
    // Skips the unit and the line end. Otherwise "kB" would be taken as the next name, the number
    // after it would fail to parse and the loop would stop.
    in.ignore(256, '\n');
  }
  // Reached when the file cannot be opened or has no such entry; the same figure as the field's
  // default in the header.
  return 4096;
}

// What a desktop opener needs to find the session and the user's browser; the rest of the game's
// environment (its own settings, whatever the shell it was started from held) stays with the game.
constexpr const char* kOpenerEnvironment[] = {"DISPLAY",
                                              "WAYLAND_DISPLAY",
                                              "XAUTHORITY",
                                              "XDG_RUNTIME_DIR",
                                              "XDG_SESSION_TYPE",
                                              "XDG_CURRENT_DESKTOP",
                                              "XDG_SESSION_DESKTOP",
                                              "DESKTOP_SESSION",
                                              "XDG_CONFIG_HOME",
                                              "XDG_CONFIG_DIRS",
                                              "XDG_DATA_HOME",
                                              "XDG_DATA_DIRS",
                                              "DBUS_SESSION_BUS_ADDRESS",
                                              "HOME",
                                              "USER",
                                              "PATH",
                                              "LANG",
                                              "LANGUAGE",
                                              "LC_ALL",
                                              "LC_MESSAGES",
                                              "BROWSER",
                                              "KDE_FULL_SESSION",
                                              "KDE_SESSION_VERSION",
                                              "GNOME_DESKTOP_SESSION_ID"};

// A directory can carry the execute bit too, so the regular file test is needed. stat follows
// links, so a link to a program counts.
bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The opener's full path, found before any fork: the child may do nothing but exec.
std::string FindProgram(const std::string& program) {
  // A name with a slash is a path already and is not searched for; an empty result means not
  // found.
  if (program.find('/') != std::string::npos) return IsExecutableFile(program) ? program : std::string();
  const char* path = std::getenv("PATH");
  const std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  // With "/usr/bin:/bin" the first pass ends at 8 and the second, finding no colon, at the length
  // 13; start then becomes 14 and ends the loop.
  for (size_t start = 0; start <= dirs.size();) {
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = dirs.substr(start, end - start);
    // A shell reads an empty PATH entry as the current directory. Here it is skipped, so the
    // folder the game was started from is not searched.
    if (!dir.empty() && IsExecutableFile(dir + "/" + program)) return dir + "/" + program;
    start = end + 1;
  }
  return {};
}
}  // namespace

Device::Device(Log* log) : systemMemorySizeMB(ReadMemoryMB()), log_(log) {}

bool Device::IsWebAddress(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  // Refuses spaces, control characters and DEL anywhere in the address. The cast lets bytes from
  // 0x80 up pass, which would be negative where char is signed.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

bool Device::OpenURL(std::string_view url) {
  if (!IsWebAddress(url)) return false;
  // Set before the ways part, so it also holds addresses that a headless run or a failed start did
  // not open. A refused address leaves the earlier one in place.
  lastOpenedURL = std::string(url);
  if (urlOpener) return urlOpener(lastOpenedURL);
  if (headless) {
    if (log_) log_->Info("not opening " + lastOpenedURL + ": a headless run opens no browser");
    return false;
  }
  return StartOpener(lastOpenedURL);
}

// The opener runs as a grandchild: the child forks it and exits at once, the game reaps the child
// right away, and the opener, re-parented to the system, is never the game's zombie however long
// the browser keeps it.
bool Device::StartOpener(const std::string& url) const {
  const std::string program = FindProgram(openerProgram);
  if (program.empty()) {
    if (log_) log_->Warning("cannot open " + url + ": no program '" + openerProgram + "' to open it with");
    return false;
  }
  std::vector<std::string> variables;
  // A variable that is not set is left out, not passed on as empty.
  for (const char* name : kOpenerEnvironment)
    if (const char* value = std::getenv(name)) variables.push_back(std::string(name) + "=" + value);
  std::vector<char*> envp;
  // Pointers are taken only once the list is complete: a later push_back could move the strings
  // and leave these dangling.
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string arg0 = openerProgram, arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};

  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    // The game has threads: between fork and exec only async-signal-safe calls.
    const pid_t opener = ::fork();
    if (opener == 0) {
      // The signal mask and ignored signals outlast an exec, so both are put back to normal here;
      // the opener would otherwise start with the game's.
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      signal(SIGPIPE, SIG_DFL);
      ::execve(program.c_str(), argv, envp.data());
      ::_exit(127);
    }
    ::_exit(opener < 0 ? 1 : 0);
  }
  int status = 0;
  // This waits for the short-lived child only, not for the browser. A signal may interrupt the
  // wait, which is then taken up again.
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return false;
  // Success means the second fork worked. The exit code of the opener itself, 127 included, does
  // not reach this point.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The clamped value is both used and saved: 5 becomes 2, and -1 becomes 0.
void Device::SetQualityLevel(int level, KeyValueStore& settings) {
  qualityLevel = std::clamp(level, 0, 2);
  settings.SetInt(kQualityLevelKey, qualityLevel);
}

// HasKey comes first because GetInt gives 0 for a missing key, which would turn a first start to
// low quality instead of leaving the default.
void Device::RestoreQualityLevel(const KeyValueStore& settings) {
  if (settings.HasKey(kQualityLevelKey)) qualityLevel = std::clamp(settings.GetInt(kQualityLevelKey), 0, 2);
}

}  // namespace engine
