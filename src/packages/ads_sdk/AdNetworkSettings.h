#pragma once
// How the local ad network behaves, read from "AdNetwork.json" in the data folder:
//   {"adverts": true, "fillRate": 0.9, "latencySeconds": 1.5, "offline": false, "adSeconds": 5}
// adverts: the game's own switch for all adverts; fillRate: the share of loads that bring an
// advert (0..1); latencySeconds: how long initialising and each load take (real time, 0..60);
// offline: the network cannot be reached; adSeconds: how long a full-screen advert runs before
// it can be closed (0..60). Every key is optional; a missing file gives the defaults.

#include <optional>
#include <string>

namespace engine {
class DataFolder;
class Log;
}  // namespace engine

namespace ads {

struct AdNetworkSettings {
  static constexpr const char* kFileName = "AdNetwork.json";

  bool adverts = true;
  float fillRate = 0.9f;
  float latencySeconds = 1.5f;
  bool offline = false;
  float adSeconds = 5.0f;

  // The settings in `text`, or nullopt with `error` naming the key and what it must be.
  static std::optional<AdNetworkSettings> Parse(const std::string& text, std::string& error);
  // The file's settings; a missing file gives the defaults, a bad one is reported as an error
  // naming the file and the fault and gives the defaults.
  static AdNetworkSettings Load(const engine::DataFolder& folder, engine::Log& log);
};

}  // namespace ads
