#include "app/autoplay/AutoplayCatalog.h"

#include <algorithm>
#include <ostream>

#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/CareerAutoplay.h"
#include "app/autoplay/CareerPick.h"

namespace app {

const std::vector<std::string>& AutoplayCatalog::Names() {
  static const std::vector<std::string> names{CareerAutoplay::kName};
  return names;
}

bool AutoplayCatalog::Knows(std::string_view name) {
  const auto& names = Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string AutoplayCatalog::NamesText() {
  std::string text;
  for (const auto& name : Names()) text += (text.empty() ? "" : ", ") + name;
  return text;
}

int AutoplayCatalog::Run(std::string_view name, std::uint64_t seed, engine::Engine& engine, RunLimits limits,
                         std::ostream& out, std::ostream& err) {
  if (name != CareerAutoplay::kName) {
    err << "busgame: unknown autoplay '" << name << "'; known: " << NamesText() << "\n";
    return 1;
  }
  AutoplaySession session(engine, limits, out);
  return CareerAutoplay(session, CareerPick::ForSeed(seed)).Run(err);
}

}  // namespace app
