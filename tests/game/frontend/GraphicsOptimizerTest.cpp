// The quality level and resolution picked from the device's memory, at the bounds of every range.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "game/frontend/GraphicsOptimizer.h"
#include "support/TestEngine.h"

using game::GraphicsOptimizer;

TEST(GraphicsOptimizer, EachMemoryRangeGetsItsQualityLevelAndResolutionScale) {
  struct Case {
    int memoryMB;
    int level;
    float scale;
  };
  // The values sit on and just past each bound, which shows the bounds belong to the ranges: 1500
  // is still low and 2000 and 3000 are both middle. Memory that falls between two ranges, such as
  // 1501 to 1999, or above the last one gets level 5 at full scale.
  const Case cases[] = {
      {512, 0, 0.75f},  {1500, 0, 0.75f}, {1501, 5, 1.0f},  {1800, 5, 1.0f},  {1999, 5, 1.0f},
      {2000, 2, 0.85f}, {2500, 2, 0.85f}, {3000, 2, 0.85f}, {3001, 5, 1.0f},  {3999, 5, 1.0f},
      {4000, 4, 1.0f},  {8000, 4, 1.0f},  {8001, 5, 1.0f},  {16384, 5, 1.0f},
  };
  // ChoiceFor works on a bare object with no engine or scene, so it can be checked apart from
  // applying the choice.
  const GraphicsOptimizer optimizer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memoryMB);
    const GraphicsOptimizer::Choice choice = optimizer.ChoiceFor(c.memoryMB);
    EXPECT_EQ(choice.qualityLevel, c.level);
    EXPECT_FLOAT_EQ(choice.resolutionScale, c.scale);
  }
}

// The bounds leave gaps on purpose: with low up to 1000 and middle from 1200 to 1300, both 1100
// and 1500 drop to level 5.
TEST(GraphicsOptimizer, TheRangesFollowTheBoundsAndScalesSetInTheScene) {
  GraphicsOptimizer optimizer;
  optimizer.lowEndDeviceRAM = 1000;
  optimizer.lowEndDeviceResolutionScale = 0.5f;
  optimizer.midLevelDeviceRAMMin = 1200;
  optimizer.midLevelDeviceRAMMax = 1300;
  optimizer.midLevelDeviceResolutionScale = 0.6f;
  EXPECT_EQ(optimizer.ChoiceFor(1000).qualityLevel, 0);
  EXPECT_FLOAT_EQ(optimizer.ChoiceFor(1000).resolutionScale, 0.5f);
  EXPECT_EQ(optimizer.ChoiceFor(1100).qualityLevel, 5);
  EXPECT_EQ(optimizer.ChoiceFor(1250).qualityLevel, 2);
  EXPECT_FLOAT_EQ(optimizer.ChoiceFor(1250).resolutionScale, 0.6f);
  EXPECT_EQ(optimizer.ChoiceFor(1500).qualityLevel, 5);
}

TEST(GraphicsOptimizer, TheSceneStartAppliesTheChoiceToTheDeviceInWholePixels) {
  testing_support::TestEngine te;
  engine::Device& device = te->device();
  // 2500 MB lies in the default middle range, hence level 2 and a scale of 0.85 below.
  device.systemMemorySizeMB = 2500;
  device.screenWidth = 2436;
  device.screenHeight = 1125;
  auto& optimizer = te->world().CreateObject("Optimizer").AddComponent<GraphicsOptimizer>();
  te.Frames(1);
  EXPECT_EQ(device.qualityLevel, 2);
  EXPECT_FLOAT_EQ(device.resolutionScale, 0.85f);
  EXPECT_EQ(optimizer.appliedWidth, 2070);  // 2070.6 cut, not rounded
  EXPECT_EQ(optimizer.appliedHeight, 956);  // 956.25
}
