#pragma once
// Which keys drive the game's named inputs. Buttons are on while any of their keys is held;
// an axis reads -1 for a negative key, +1 for a positive key, and is clamped to its range.
//
// Default keyboard layout (key names as Input takes them):
//   Throttle        w, up        (button and axis 0..1)
//   Brake           s, down      (button and axis 0..1)
//   Steer           a, left / d, right   (axis -1..1)
//   Engine          i            Door            f
//   Horn            h            LeftIndicator   q
//   RightIndicator  e            Camera          c
//   Pause           p            MenuBack        escape

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The names the game asks Input for.
namespace GameInput {
inline constexpr std::string_view Throttle = "Throttle";
inline constexpr std::string_view Brake = "Brake";
inline constexpr std::string_view Steer = "Steer";
inline constexpr std::string_view Engine = "Engine";
inline constexpr std::string_view Door = "Door";
inline constexpr std::string_view Horn = "Horn";
inline constexpr std::string_view LeftIndicator = "LeftIndicator";
inline constexpr std::string_view RightIndicator = "RightIndicator";
inline constexpr std::string_view Camera = "Camera";
inline constexpr std::string_view Pause = "Pause";
inline constexpr std::string_view MenuBack = "MenuBack";
}  // namespace GameInput

struct AxisBinding {
  std::vector<std::string> negativeKeys;
  std::vector<std::string> positiveKeys;
  float minimum = -1.0f;  // 0 for one-sided axes (pedals)
  float maximum = 1.0f;
};

class InputBindings {
 public:
  // The default keyboard layout above.
  static InputBindings Defaults();

  // Adds `key` to the keys that press button `button`.
  void BindButton(std::string_view button, std::string_view key);
  void SetAxis(std::string_view axis, AxisBinding binding);
  // Removes every key of a button or an axis.
  void Clear(std::string_view name);

  const std::map<std::string, std::vector<std::string>, std::less<>>& buttons() const { return buttons_; }
  const AxisBinding* FindAxis(std::string_view axis) const;

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> buttons_;
  std::map<std::string, AxisBinding, std::less<>> axes_;
};

}  // namespace engine
