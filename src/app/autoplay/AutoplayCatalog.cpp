/*
 * Turns an autoplay's name into a script file, plays it and reports how it ended. Lookups read the
 * content folder and the level table afresh on each call and keep nothing in between. A name is
 * split into family and level, checked against the table, and mapped to the family's file or its
 * own. Playing checks the name against the list first, then parses the script, sets its variables,
 * runs it and turns the result into 0 or 1.
 */
#include "app/autoplay/AutoplayCatalog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/script/ScriptContext.h"
#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "engine/Engine.h"

namespace app {

namespace {
constexpr const char* kFolder = "autoplay";
constexpr const char* kExtension = ".script";
constexpr const char* kLevelsFile = "levels.json";
constexpr int kMostLevels = 99;

// The numbered scripts and their level counts. A broken or odd file names no levels: the scripts
// it meant then play under their own names, and the catalogue stays usable.
std::map<std::string, int> LevelCounts(const std::string& contentDir) {
  std::map<std::string, int> counts;
  std::ifstream file(std::filesystem::path(contentDir) / kFolder / kLevelsFile);
  if (!file) return counts;
  // The false turns exceptions off: malformed JSON comes back as a discarded value, which the
  // object test below turns into an empty map.
  const nlohmann::json levels = nlohmann::json::parse(file, nullptr, false);
  if (!levels.is_object()) return counts;
  // Entries are judged one by one: {"a": 9, "b": 0, "c": "5"} keeps a, drops b as below 1 and c as
  // a string.
  for (const auto& [script, count] : levels.items())
    if (count.is_number_integer() && count.get<int>() >= 1 && count.get<int>() <= kMostLevels)
      counts[script] = count.get<int>();
  return counts;
}

// "courtesy-3" -> {"courtesy", 3}; {name, 0} for a name without a level number.
std::pair<std::string, int> SplitLevel(std::string_view name) {
  // The last dash splits, so a family may hold dashes itself: "night-run-4" gives {"night-run",
  // 4}.
  const auto dash = name.rfind('-');
  if (dash == std::string_view::npos || dash + 1 >= name.size()) return {std::string(name), 0};
  int level = 0;
  for (const char c : name.substr(dash + 1)) {
    // The limit is tested before the next digit is added, so level stays at 999 or less and cannot
    // overflow. "x-1000" reaches 100 and is turned down at its fourth digit; "x-100" passes here
    // and is left to the script's level count.
    if (c < '0' || c > '9' || level > kMostLevels) return {std::string(name), 0};
    level = level * 10 + (c - '0');
  }
  return {std::string(name.substr(0, dash)), level};
}

// The script file a name plays: its own, or its numbered family's.
std::string ScriptName(const std::string& contentDir, std::string_view name) {
  const auto [family, level] = SplitLevel(name);
  const auto counts = LevelCounts(contentDir);
  const auto it = counts.find(family);
  // With a count of 9, "courtesy-9" becomes "courtesy", while "courtesy-10" and plain "courtesy"
  // come back unchanged.
  if (level >= 1 && it != counts.end() && level <= it->second) return family;
  return std::string(name);
}
}  // namespace

std::vector<std::string> AutoplayCatalog::Names(const std::string& contentDir) {
  std::vector<std::string> names;
  const auto counts = LevelCounts(contentDir);
  std::error_code ec;
  // With the error code, a missing folder gives an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(contentDir) / kFolder, ec)) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != kExtension) continue;
    const std::string stem = entry.path().stem().string();
    // The table is consulted for files that exist, so an entry without a script adds no names.
    const auto it = counts.find(stem);
    if (it == counts.end()) {
      names.push_back(stem);
      continue;
    }
    for (int level = 1; level <= it->second; ++level) names.push_back(stem + "-" + std::to_string(level));
  }
  // courtesy-2 before courtesy-10: by family, then by level.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const auto [fa, la] = SplitLevel(a);
    const auto [fb, lb] = SplitLevel(b);
    // The whole name breaks ties, since "a-1" and "a-01" split alike.
    return fa != fb ? fa < fb : la != lb ? la < lb : a < b;
  });
  return names;
}

int AutoplayCatalog::LevelOf(const std::string& contentDir, std::string_view name) {
  // A name that maps to itself has no level, even when it ends in a number: "route-7" without a
  // table entry gives 0, though the split alone says 7.
  return ScriptName(contentDir, name) == name ? 0 : SplitLevel(name).second;
}

bool AutoplayCatalog::Knows(const std::string& contentDir, std::string_view name) {
  const auto names = Names(contentDir);
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string AutoplayCatalog::NamesText(const std::string& contentDir) {
  std::string text;
  for (const auto& name : Names(contentDir)) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}

std::string AutoplayCatalog::ScriptPath(const std::string& contentDir, std::string_view name) {
  return (std::filesystem::path(contentDir) / kFolder / (ScriptName(contentDir, name) + kExtension)).string();
}

int AutoplayCatalog::Run(std::string_view name, std::uint64_t seed, engine::Engine& engine, RunLimits limits,
                         std::ostream& out, std::ostream& err) {
  ScriptContext context(engine, limits);
  return Run(name, seed, context, out, err);
}

int AutoplayCatalog::Run(std::string_view name, std::uint64_t seed, ScriptContext& context, std::ostream& out,
                         std::ostream& err) {
  const std::string contentDir = context.engine().config().contentDir;
  // The exact match also turns down "courtesy-03", which the split would read as level 3.
  if (!Knows(contentDir, name)) {
    err << "busgame: unknown autoplay '" << name << "'; known: " << NamesText(contentDir) << "\n";
    return 1;
  }
  Script script;
  std::vector<ScriptError> errors;
  if (!ScriptParser::ParseFile(ScriptPath(contentDir, name), script, errors)) {
    for (const auto& e : errors) err << e.ToString() << "\n";
    return 1;
  }
  context.SetVariable("seed", seed);
  context.SetVariable("autoplay", std::string(name));
  context.SetVariable("level", LevelOf(contentDir, name));
  ScriptRunner runner(context, out, ScriptRunner::Style::Timeline);
  const std::string title = "autoplay " + std::string(name);
  const int result = runner.Run(script);
  context.StopRankings();  // the script's own reports end with it
  if (result == 0) {
    context.Print(title + ": passed");
    context.StepSeconds(kLastScreenSeconds);
    return 0;
  }
  const ScriptRunner::Failure& failure = runner.failure();
  // A failure outside a named stage is located by its script line instead.
  const std::string step = failure.stage.empty() ? "line " + std::to_string(failure.line) : failure.stage;
  const std::string reason =
      failure.stopped ? "the run stopped before the autoplay ended: " + failure.reason : failure.reason;
  context.Print("FAILED at step \"" + step + "\": " + reason);
  err << "busgame: " << title << " failed at step \"" << step << "\": " << reason << "\n";
  return 1;
}

}  // namespace app
