// Feeds arbitrary bytes to the key-layout reader as controls.json. Whatever the file holds, the
// reader must not crash, a refused file must leave the layout as it was with a short reason (it
// goes into the log as one line), and an accepted layout must be written and read back as itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ControlsFile.h"
#include "engine/input/InputBindings.h"

namespace {

// Longest reason a refused file may give: the places it names and what it quotes are cut short.
constexpr std::size_t kLongestError = 600;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  engine::InputBindings layout = engine::InputBindings::Defaults();
  layout.BindButton(engine::GameInput::Horn, "x");  // a refused file must not touch it
  const auto before = layout.buttons();
  std::string error;
  if (!app::ControlsFile::Parse(text, layout, error)) {
    Check(!error.empty());
    Check(error.size() <= kLongestError);
    Check(layout.buttons() == before);
    return 0;
  }
  // The file the game would write for this layout reads back as the same layout.
  engine::InputBindings again;
  Check(app::ControlsFile::Parse(app::ControlsFile::Format(layout), again, error));
  Check(again.buttons() == layout.buttons());
  for (std::string_view axis : {engine::GameInput::Throttle, engine::GameInput::Brake, engine::GameInput::Steer}) {
    const engine::AxisBinding* a = layout.FindAxis(axis);
    const engine::AxisBinding* b = again.FindAxis(axis);
    Check(a != nullptr && b != nullptr);
    Check(a->negativeKeys == b->negativeKeys && a->positiveKeys == b->positiveKeys);
  }
  return 0;
}
