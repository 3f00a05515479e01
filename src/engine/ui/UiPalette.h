#pragma once
// The UI's named colours: dark navy panels, white text and one warm amber accent for what the
// player should press, readable in sunlight on a phone. Screens built in code take their colours
// from here; docs/ui-look.md lists the same values in hex.

#include <glm/glm.hpp>

namespace engine::UiPalette {

// From 0xRRGGBB and an alpha in 0..1.
constexpr glm::vec4 Hex(unsigned rgb, float alpha = 1.0f) {
  return glm::vec4(static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
                   static_cast<float>(rgb & 0xFFu) / 255.0f, alpha);
}

inline constexpr glm::vec4 panel = Hex(0x1C2635, 0.92f);      // cards, dialogs, HUD backing
inline constexpr glm::vec4 panelDark = Hex(0x0E141C, 0.96f);  // full-screen backdrops, bars
inline constexpr glm::vec4 panelLight = Hex(0x2E3B4E);        // raised parts of a panel, slider tracks
inline constexpr glm::vec4 accent = Hex(0xFFB400);            // the main button of a screen
inline constexpr glm::vec4 accentPressed = Hex(0xD18F00);     // the main button under a finger
inline constexpr glm::vec4 secondary = Hex(0x2F80ED);         // the other buttons
inline constexpr glm::vec4 secondaryPressed = Hex(0x2266C4);
inline constexpr glm::vec4 text = Hex(0xFFFFFF);           // on panels
inline constexpr glm::vec4 textMuted = Hex(0xB4C0CE);      // hints, placeholders, units
inline constexpr glm::vec4 textOnAccent = Hex(0x15191F);   // on accent, warning and positive
inline constexpr glm::vec4 disabled = Hex(0x5E6A78);       // controls that do not take touches
inline constexpr glm::vec4 positive = Hex(0x27C46B);       // rewards, passed, on
inline constexpr glm::vec4 warning = Hex(0xFF8A1F);        // low fuel, late
inline constexpr glm::vec4 danger = Hex(0xE5393B);         // crashes, failed, quit
inline constexpr glm::vec4 shadow = Hex(0x000000, 0.35f);  // under buttons and panels

// Corner radius of buttons and panels, canvas units (1280x720 reference).
inline constexpr float buttonRadius = 18.0f;
inline constexpr float panelRadius = 24.0f;

}  // namespace engine::UiPalette
