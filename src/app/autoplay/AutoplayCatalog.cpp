#include "app/autoplay/AutoplayCatalog.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "app/script/ScriptContext.h"
#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "engine/Engine.h"

namespace app {

namespace {
constexpr const char* kFolder = "autoplay";
constexpr const char* kExtension = ".script";
}  // namespace

std::vector<std::string> AutoplayCatalog::Names(const std::string& contentDir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(contentDir) / kFolder, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == kExtension)
      names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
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
  return (std::filesystem::path(contentDir) / kFolder / (std::string(name) + kExtension)).string();
}

int AutoplayCatalog::Run(std::string_view name, std::uint64_t seed, engine::Engine& engine, RunLimits limits,
                         std::ostream& out, std::ostream& err) {
  ScriptContext context(engine, limits);
  return Run(name, seed, context, out, err);
}

int AutoplayCatalog::Run(std::string_view name, std::uint64_t seed, ScriptContext& context, std::ostream& out,
                         std::ostream& err) {
  const std::string contentDir = context.engine().config().contentDir;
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
  ScriptRunner runner(context, out, ScriptRunner::Style::Timeline);
  const std::string title = "autoplay " + std::string(name);
  if (runner.Run(script) == 0) {
    context.Print(title + ": passed");
    context.StepSeconds(kLastScreenSeconds);
    return 0;
  }
  const ScriptRunner::Failure& failure = runner.failure();
  const std::string step = failure.stage.empty() ? "line " + std::to_string(failure.line) : failure.stage;
  const std::string reason =
      failure.stopped ? "the run stopped before the autoplay ended: " + failure.reason : failure.reason;
  context.Print("FAILED at step \"" + step + "\": " + reason);
  err << "busgame: " << title << " failed at step \"" << step << "\": " << reason << "\n";
  return 1;
}

}  // namespace app
