// The services' start-up check: the status found in the data folder, taken over by the main
// thread, with the application object kept only when everything is there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "game/ads/ServicesSetup.h"
#include "packages/services_sdk/DependencyCheck.h"
#include "support/TestEngine.h"

TEST(ServicesSetup, TheCheckFindsWhatTheServicesNeedAndLogsWhatIsMissing) {
  struct Case {
    const char* name;
    const char* settings;  // services.json, or null for none
    bool ready;
    const char* status;
  };
  const Case cases[] = {
      {"nothing to say", nullptr, true, "Available"},
      {"switched on", R"({"enabled": true})", true, "Available"},
      {"switched off", R"({"enabled": false})", false, "UnavailableDisabled"},
      {"damaged settings", R"({"enabled": )", false, "UnavailableInvalid"},
      {"wrong type", R"({"enabled": "no"})", false, "UnavailableInvalid"},
  };
  for (const Case& c : cases) {
    testing_support::TestEngine te;
    if (c.settings) ASSERT_TRUE(te->data().Write(services::DependencyCheck::kSettingsFile, c.settings));
    auto& setup = te->world().CreateObject("Services").AddComponent<game::ServicesSetup>();
    EXPECT_EQ(setup.app(), nullptr) << c.name;
    // The worker leaves the answer; the main thread takes it on its next frame, not before.
    setup.WaitForCheck();
    EXPECT_EQ(setup.app(), nullptr) << c.name;
    te.Frames(1);
    ASSERT_FALSE(setup.checking()) << c.name;
    EXPECT_EQ(setup.app() != nullptr, c.ready) << c.name;
    const bool logged =
        te->log().Contains(std::string("could not resolve all of the services SDK's dependencies: ") + c.status);
    EXPECT_EQ(logged, !c.ready) << c.name;
  }
}

TEST(ServicesSetup, AFolderThatCannotBeWrittenOrMadeIsReportedAndAMissingOneIsMade) {
  testing_support::TempFolder folder;
  const std::string missing = folder.path() + "/not/yet/there";
  EXPECT_EQ(services::DependencyCheck::Check(missing), services::DependencyStatus::Available);
  EXPECT_TRUE(std::filesystem::is_directory(missing));
  EXPECT_EQ(services::DependencyCheck::Check(""), services::DependencyStatus::UnavailableMissing);
  // A file where the folder should be cannot become one.
  const std::string blocked = folder.path() + "/file";
  { std::ofstream(blocked) << "x"; }
  EXPECT_EQ(services::DependencyCheck::Check(blocked + "/sub"), services::DependencyStatus::UnavailableMissing);
}

TEST(ServicesSetup, EnablingTheObjectAgainStartsANewCheck) {
  testing_support::TestEngine te;
  engine::GameObject& object = te->world().CreateObject("Services");
  auto& setup = object.AddComponent<game::ServicesSetup>();
  setup.WaitForCheck();
  te.Frames(1);
  ASSERT_NE(setup.app(), nullptr);
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_TRUE(setup.checking());
  setup.WaitForCheck();
  te.Frames(1);
  EXPECT_FALSE(setup.checking());
  EXPECT_NE(setup.app(), nullptr);
}
