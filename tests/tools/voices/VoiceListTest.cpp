/*
 * Checks the voice list against the recipe table and the sound manager's prefab. VoiceLines parses
 * the list into names and spoken lines and hands rejected lines back through its argument. The
 * first test then looks at the list itself, and the second collects the clip names from the prefab
 * and requires a source for each of them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "support/TestEngine.h"
#include "synth/RecipeTable.h"

namespace {

// ClipName -> line, as tools/voices/Voices.cmake reads tools/voices/voices.txt.
std::map<std::string, std::string> VoiceLines(std::vector<std::string>& malformed) {
  std::ifstream in(testing_support::SourceDir() + "/tools/voices/voices.txt");
  const std::regex blank(R"(^[ \t]*(#.*)?$)");
  // Group 1 is the name and group 2 the spoken text, whose last character may not be a blank, so
  // padding before a second bar is dropped. "Hello | Mind the gap | en" gives "Hello" and "Mind
  // the gap"; the optional third field is checked but not returned.
  const std::regex entry(
      R"(^([A-Za-z][A-Za-z0-9_]*)[ \t]*\|[ \t]*([^|"\\;]*[^|"\\; \t])[ \t]*(\|[ \t]*([a-z0-9+]+)[ \t]*)?$)");
  std::map<std::string, std::string> lines;
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_match(line, blank)) continue;
    // A repeated name counts as malformed too: emplace refuses it and the first line stays in the
    // map.
    if (!std::regex_match(line, match, entry) || !lines.emplace(match[1], match[2]).second) malformed.push_back(line);
  }
  return lines;
}

}  // namespace

TEST(VoiceList, EveryLineIsANamedEntryTheBuildCanSpeak) {
  std::vector<std::string> malformed;
  const auto lines = VoiceLines(malformed);
  EXPECT_TRUE(malformed.empty()) << "first bad or repeated line: " << (malformed.empty() ? "" : malformed.front());
  EXPECT_GE(lines.size(), 31u);
  for (const auto& [name, line] : lines) {
    EXPECT_EQ(synth::FindRecipe(name), nullptr) << name << " is both spoken and synthesised";
    EXPECT_LE(line.size(), 160u) << name << ": a voice line should fit a subtitle";
  }
}

TEST(VoiceList, EveryClipTheSoundManagerNamesIsSpokenOrSynthesised) {
  std::ifstream in(testing_support::SourceDir() + "/content/prefabs/SoundManager.json");
  ASSERT_TRUE(in);
  const nlohmann::json prefab = nlohmann::json::parse(in);
  std::vector<std::string> malformed;
  const auto lines = VoiceLines(malformed);
  std::set<std::string> clips;
  for (const auto& component : prefab.at("root").at("components")) {
    if (component.at("type") != "SoundManager") continue;
    // Any string among the component's fields is taken for a clip name, so a string field with
    // another purpose would fail this test.
    for (const auto& [field, value] : component.at("fields").items()) {
      if (value.is_string()) clips.insert(value.get<std::string>());
    }
  }
  // Every effect and every track has a clip field: the music six and more than sixty effects.
  EXPECT_GE(clips.size(), 70u);
  for (const std::string& clip : clips) {
    EXPECT_TRUE(lines.count(clip) == 1 || synth::FindRecipe(clip) != nullptr)
        << clip << " is neither spoken nor synthesised";
  }
}
