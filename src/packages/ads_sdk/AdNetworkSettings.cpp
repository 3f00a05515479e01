/*
 * Turns the text of the settings file into a checked AdNetworkSettings. Load reads the file and
 * hands its text to Parse, which refuses unknown keys and then checks each value through
 * ReadNumber or ReadBool. One fault rejects the whole text, so a caller gets either all of the
 * file's values or the plain defaults, not a mixture.
 */
#include "packages/ads_sdk/AdNetworkSettings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace ads {

namespace {

// An absent key counts as success and leaves `out` at its default. Both bounds are allowed values.
bool ReadNumber(const nlohmann::json& j, const char* key, float low, float high, float& out, std::string& error) {
  const auto it = j.find(key);
  if (it == j.end()) return true;
  // The type test has to come first, because get<double>() throws on a string or an object. With
  // {"fillRate": 1.5} the message reads "'fillRate' must be a number from 0 to 1, got 1.5".
  if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < low || it->get<double>() > high) {
    std::ostringstream text;
    text << "'" << key << "' must be a number from " << low << " to " << high << ", got " << it->dump();
    error = text.str();
    return false;
  }
  out = it->get<float>();
  return true;
}

bool ReadBool(const nlohmann::json& j, const char* key, bool& out, std::string& error) {
  const auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_boolean()) {
    error = std::string("'") + key + "' must be true or false, got " + it->dump();
    return false;
  }
  out = it->get<bool>();
  return true;
}

}  // namespace

std::optional<AdNetworkSettings> AdNetworkSettings::Parse(const std::string& text, std::string& error) {
  // The false turns exceptions off, so malformed text comes back as a discarded value.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  for (const auto& [key, value] : j.items()) {
    if (key != "adverts" && key != "fillRate" && key != "latencySeconds" && key != "offline" && key != "adSeconds") {
      error = "unknown key '" + key + "' (known: adverts, fillRate, latencySeconds, offline, adSeconds)";
      return std::nullopt;
    }
  }
  AdNetworkSettings s;
  // The chain stops at the first fault, so `error` describes that one and the partly filled `s` is
  // dropped.
  if (!ReadBool(j, "adverts", s.adverts, error) || !ReadNumber(j, "fillRate", 0.0f, 1.0f, s.fillRate, error) ||
      !ReadNumber(j, "latencySeconds", 0.0f, 60.0f, s.latencySeconds, error) ||
      !ReadBool(j, "offline", s.offline, error) || !ReadNumber(j, "adSeconds", 0.0f, 60.0f, s.adSeconds, error))
    return std::nullopt;
  return s;
}

AdNetworkSettings AdNetworkSettings::Load(const engine::DataFolder& folder, engine::Log& log) {
  if (!folder.Exists(kFileName)) return {};
  std::string error;
  const auto text = folder.Read(kFileName, &error);
  if (!text) {
    log.Error(std::string("ad network: cannot read ") + folder.PathOf(kFileName) + ": " + error + "; using defaults");
    return {};
  }
  if (auto settings = Parse(*text, error)) return *settings;
  log.Error(std::string("ad network: ") + folder.PathOf(kFileName) + ": " + error + "; using defaults");
  return {};
}

}  // namespace ads
