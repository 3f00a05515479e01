#pragma once
// Small helpers the cabin actions share for the driving screen's objects and colours. Every
// reference may be empty (a level without that control): the step is then skipped.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game::cabin_ui {

inline const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

inline void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
  for (const auto& object : objects) Show(object, shown);
}

template <class G>
void Paint(const engine::Ref<G>& graphic, const glm::vec4& colour) {
  if (graphic) graphic->color = colour;
}

inline void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

// An 8-bit colour as the engine's 0..1 channels.
inline glm::vec4 FromBytes(const glm::u8vec4& colour) { return glm::vec4(colour) / 255.0f; }

}  // namespace game::cabin_ui
