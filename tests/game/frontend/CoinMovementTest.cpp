// The flying coin: it heads for the point under its on-screen counter, no faster than its speed,
// and shrinks towards the counter's size.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/CoinMovement.h"
#include "support/TestEngine.h"

TEST(CoinMovement, FliesTowardsTheCounterAtItsSpeedAndShrinksToTheCountersSize) {
  testing_support::TestEngine te;
  engine::World& w = te->world();
  engine::GameObject& eye = w.CreateObject("Camera");
  eye.SetTag("MainCamera");
  eye.AddComponent<engine::Camera>();

  engine::GameObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& counter = w.CreateObject("Counter", &canvas.transform());
  auto& rect = counter.AddComponent<engine::RectTransform>();
  // Top right of the 1280x720 screen, 1 unit tall: the coin, 2 m across, is to shrink to half.
  rect.Set(glm::vec2(1.0f), glm::vec2(1.0f), glm::vec2(1.0f), glm::vec2(-40.0f, -40.0f), glm::vec2(1.0f, 1.0f));

  engine::GameObject& coin = w.CreateObject("Coin");
  coin.transform().SetPosition({0.0f, 0.0f, 10.0f});
  auto& model = coin.AddComponent<engine::MeshRenderer>();
  model.mesh = std::make_shared<engine::Mesh>();
  model.mesh->positions = {{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};  // a diagonal of 2 m
  auto& fly = coin.AddComponent<game::CoinMovement>();
  fly.uiObject = &rect;
  fly.speed = 3.0f;

  const glm::vec3 start = coin.transform().position();
  te.Frames(1);
  const float step = glm::length(coin.transform().position() - start);
  EXPECT_GT(step, 0.0f);
  EXPECT_LE(step, 3.0f / 60.0f + 1e-4f);
  // Up and to the right, where the counter is.
  EXPECT_GT(coin.transform().position().x, start.x);
  EXPECT_GT(coin.transform().position().y, start.y);
  EXPECT_NEAR(fly.targetScale.x, 0.5f, 1e-4f);
  te->RunSeconds(5.0);
  EXPECT_NEAR(coin.transform().localScale().x, 0.5f, 0.01f);
  // A counter bigger than the coin leaves it at its own size.
  rect.sizeDelta = glm::vec2(40.0f);
  te->RunSeconds(3.0);
  EXPECT_NEAR(coin.transform().localScale().x, 1.0f, 0.01f);
}
