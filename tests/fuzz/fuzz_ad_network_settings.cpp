// Feeds arbitrary bytes to the ad network's settings reader as AdNetwork.json. Whatever the file
// holds, the reader must not crash, a refused file must say why, and accepted settings must lie
// in the ranges the network works with.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "packages/ads_sdk/AdNetworkSettings.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  std::string error;
  const auto settings = ads::AdNetworkSettings::Parse(text, error);
  if (!settings) {
    Check(!error.empty());
    return 0;
  }
  Check(std::isfinite(settings->fillRate) && settings->fillRate >= 0.0f && settings->fillRate <= 1.0f);
  Check(std::isfinite(settings->latencySeconds) && settings->latencySeconds >= 0.0f &&
        settings->latencySeconds <= 60.0f);
  Check(std::isfinite(settings->adSeconds) && settings->adSeconds >= 0.0f && settings->adSeconds <= 60.0f);
  return 0;
}
