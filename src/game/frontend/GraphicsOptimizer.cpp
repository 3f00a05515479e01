#include "game/frontend/GraphicsOptimizer.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"

namespace game {

void GraphicsOptimizer::Start() { Apply(); }

GraphicsOptimizer::Choice GraphicsOptimizer::ChoiceFor(int memoryMB) const {
  if (memoryMB <= lowEndDeviceRAM) return {0, lowEndDeviceResolutionScale};
  if (memoryMB >= midLevelDeviceRAMMin && memoryMB <= midLevelDeviceRAMMax) return {2, midLevelDeviceResolutionScale};
  if (memoryMB >= highEndDeviceRAMMin && memoryMB <= highEndDeviceRAMMax) return {4, highEndDeviceResolutionScale};
  return {5, 1.0f};
}

// The device has no resolution of its own to set: the scale goes into its resolutionScale, where
// the renderer reads it (with the quality level), and the pixel size it gives is kept here (cut to
// whole pixels).
void GraphicsOptimizer::Apply() {
  engine::Device& device = engine().device();
  const Choice choice = ChoiceFor(device.systemMemorySizeMB);
  // The device's memory only picks the first level: once the player has chosen one in the
  // settings, that choice is kept from run to run.
  if (!engine().prefs().HasKey(engine::Device::kQualityLevelKey)) device.qualityLevel = choice.qualityLevel;
  device.resolutionScale = choice.resolutionScale;
  appliedWidth = static_cast<int>(static_cast<float>(device.screenWidth) * choice.resolutionScale);
  appliedHeight = static_cast<int>(static_cast<float>(device.screenHeight) * choice.resolutionScale);
}

void GraphicsOptimizer::Register(engine::Registry& registry) {
  using G = GraphicsOptimizer;
  registry.Add<G>("GraphicsOptimizer")
      .Field("lowEndDeviceRAM", &G::lowEndDeviceRAM)
      .Field("midLevelDeviceRAMMin", &G::midLevelDeviceRAMMin)
      .Field("midLevelDeviceRAMMax", &G::midLevelDeviceRAMMax)
      .Field("highEndDeviceRAMMin", &G::highEndDeviceRAMMin)
      .Field("highEndDeviceRAMMax", &G::highEndDeviceRAMMax)
      .Field("lowEndDeviceResolutionScale", &G::lowEndDeviceResolutionScale)
      .Field("midLevelDeviceResolutionScale", &G::midLevelDeviceResolutionScale)
      .Field("highEndDeviceResolutionScale", &G::highEndDeviceResolutionScale)
      .Field("appliedWidth", &G::appliedWidth)
      .Field("appliedHeight", &G::appliedHeight)
      .Op("Apply", &G::Apply);
}

}  // namespace game
