#pragma once
// What the game may ask of the device and the platform. The values are plain fields so that a
// test, a script or the windowed shell can set them.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

class Device {
 public:
  Device();

  int systemMemorySizeMB = 4096;
  std::string deviceModel = "Desktop";
  NetworkReachability internetReachability = NetworkReachability::ViaLocalAreaNetwork;
  int screenWidth = 1280;
  int screenHeight = 720;
  float dpi = 96.0f;
  float resolutionScale = 1.0f;
  int qualityLevel = 2;   // 0 low, 1 medium, 2 high
  int sleepTimeout = -1;  // -1 never sleep, -2 system setting
  float masterVolume = 1.0f;

  // Opens an http or https address in the user's browser, without a shell. Returns false for any
  // other address. The opener can be replaced (tests record the address instead).
  bool OpenURL(std::string_view url);
  static bool IsWebAddress(std::string_view url);
  std::function<bool(const std::string&)> urlOpener;
  std::string lastOpenedURL;

  // Asks the frame loop to stop after this frame.
  void Quit() { quitRequested = true; }
  bool quitRequested = false;
};

}  // namespace engine
