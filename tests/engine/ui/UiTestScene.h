#pragma once
// A canvas to build small screens on in UI tests, and a finger to touch them with.
// Elements are placed by their bottom-left corner and size in canvas units; the default
// 1280x720 screen matches the reference resolution, so canvas units are screen pixels.

#include <glm/glm.hpp>

#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/TestEngine.h"

namespace ui_test {

struct UiTestScene {
  testing_support::TestEngine e;
  engine::Canvas* canvas = nullptr;

  explicit UiTestScene(int sortingOrder = 0) { canvas = &AddCanvas("Canvas", sortingOrder); }

  engine::Canvas& AddCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject& o = e->world().CreateObject(name);
    o.AddComponent<engine::RectTransform>();
    auto& c = o.AddComponent<engine::Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
  }

  // An object with a RectTransform at (x, y) of size (w, h) inside `parent` (the canvas by default).
  engine::GameObject& AddRect(const std::string& name, glm::vec4 xywh, engine::GameObject* parent = nullptr) {
    engine::GameObject& p = parent ? *parent : canvas->gameObject();
    engine::GameObject& o = e->world().CreateObject(name, &p.transform());
    auto& rt = o.AddComponent<engine::RectTransform>();
    rt.Set(glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(xywh.x, xywh.y), glm::vec2(xywh.z, xywh.w));
    return o;
  }

  engine::Image& AddImage(const std::string& name, glm::vec4 xywh, engine::GameObject* parent = nullptr) {
    return AddRect(name, xywh, parent).AddComponent<engine::Image>();
  }

  engine::Input& input() { return e->input(); }
  void Frame() { e.Frames(1); }

  // A finger down at `at`, one frame, lifted, one frame.
  void Tap(glm::vec2 at, int finger = 0) {
    input().BeginTouch(finger, at);
    Frame();
    input().EndTouch(finger);
    Frame();
  }
};

}  // namespace ui_test
