// The start scenes the levels ship: every line shown in a bubble is the line its voice clip
// speaks, and every talk has the lines it needs to come to its end.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace {

// ClipName -> what is said, from tools/voices/voices.txt.
std::map<std::string, std::string> SpokenLines() {
  std::ifstream in(testing_support::SourceDir() + "/tools/voices/voices.txt");
  const std::regex entry(R"(^([A-Za-z][A-Za-z0-9_]*)[ \t]*\|[ \t]*([^|]*[^| \t])[ \t]*(\|.*)?$)");
  std::map<std::string, std::string> lines;
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_match(line, match, entry)) lines[match[1]] = match[2];
  }
  return lines;
}

void FindStartScenes(const nlohmann::json& node, std::vector<nlohmann::json>& out) {
  if (node.is_object()) {
    const auto type = node.find("type");
    if (type != node.end() && *type == "DriverStartingCutScene")
      out.push_back(node.value("fields", nlohmann::json::object()));
    for (const auto& [key, value] : node.items()) FindStartScenes(value, out);
  } else if (node.is_array()) {
    for (const auto& value : node) FindStartScenes(value, out);
  }
}

std::vector<std::string> Strings(const nlohmann::json& fields, const char* name) {
  return fields.contains(name) ? fields.at(name).get<std::vector<std::string>>() : std::vector<std::string>{};
}

}  // namespace

TEST(CutsceneRoadScene, EveryBubbleShowsTheLineItsVoiceSpeaksAndEveryTalkCanEnd) {
  const auto spoken = SpokenLines();
  ASSERT_FALSE(spoken.empty());
  for (const char* sceneName : {"CutsceneRoad"}) {
    std::ifstream in(testing_support::SourceDir() + "/content/scenes/" + sceneName + ".json");
    ASSERT_TRUE(in) << sceneName;
    std::vector<nlohmann::json> scenes;
    FindStartScenes(nlohmann::json::parse(in), scenes);
    ASSERT_FALSE(scenes.empty()) << sceneName << " has a start scene";
    for (const nlohmann::json& fields : scenes) {
      const auto driverClips = Strings(fields, "DriverClips");
      const auto managerClips = Strings(fields, "ManagerClips");
      EXPECT_FALSE(driverClips.empty()) << sceneName;
      // The talk ends after the driver's last line only when the other speaker has as many lines.
      EXPECT_GE(managerClips.size(), driverClips.size()) << sceneName;
      for (auto [clips, texts] : {std::pair{driverClips, Strings(fields, "DriverMassage")},
                                  std::pair{managerClips, Strings(fields, "ManagerMassage")}}) {
        ASSERT_EQ(clips.size(), texts.size()) << sceneName << ": one subtitle per voice line";
        for (size_t i = 0; i < clips.size(); ++i) {
          ASSERT_EQ(spoken.count(clips[i]), 1u) << sceneName << ": " << clips[i] << " is not spoken by the build";
          EXPECT_EQ(texts[i], spoken.at(clips[i])) << sceneName << ": " << clips[i];
        }
      }
    }
  }
}
