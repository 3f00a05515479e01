#pragma once
// What the game may ask of the device and the platform. The values are plain fields so that a
// test, a script or the windowed shell can set them.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore;
class Log;

enum class NetworkReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

class Device {
 public:
  // `log` (may be null) hears about addresses that were not opened.
  explicit Device(Log* log = nullptr);

  int systemMemorySizeMB = 4096;
  std::string deviceModel = "Desktop";
  NetworkReachability internetReachability = NetworkReachability::ViaLocalAreaNetwork;
  int screenWidth = 1280;
  int screenHeight = 720;
  float dpi = 96.0f;
  float resolutionScale = 1.0f;  // share of the window's size the 3D view is drawn at, 0.25..1
  int qualityLevel = 2;          // 0 low, 1 medium, 2 high (RenderSettings); higher counts as high
  int sleepTimeout = -1;         // -1 never sleep, -2 system setting
  float masterVolume = 1.0f;

  // The settings key the player's quality level is kept under between runs.
  static constexpr const char* kQualityLevelKey = "QualityLevel";
  // The player's choice: sets qualityLevel (0..2) and keeps it in `settings` for the next start.
  void SetQualityLevel(int level, KeyValueStore& settings);
  // At start: the quality level kept in `settings`, if there is one (a damaged value is clamped).
  void RestoreQualityLevel(const KeyValueStore& settings);

  // Opens an http or https address in the user's browser: `openerProgram` gets the address as its
  // one argument, without a shell, and only the environment a desktop opener needs (the display,
  // the session bus, the locale, HOME and PATH); the game does not wait for it and leaves no
  // zombie behind. A headless run opens nothing and logs the address instead. Returns false for
  // any other address, headless, or when the opener cannot start. `urlOpener`, when set, is called
  // in place of all that (tests record the address).
  bool OpenURL(std::string_view url);
  static bool IsWebAddress(std::string_view url);
  std::function<bool(const std::string&)> urlOpener;
  std::string openerProgram = "xdg-open";  // looked up on PATH unless it holds a '/'
  bool headless = false;
  std::string lastOpenedURL;

  // Asks the frame loop to stop after this frame.
  void Quit() { quitRequested = true; }
  bool quitRequested = false;

 private:
  bool StartOpener(const std::string& url) const;

  Log* log_ = nullptr;
};

}  // namespace engine
