// The ad network's settings file: every key optional, each one checked, a clear fault named.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "packages/ads_sdk/AdNetworkSettings.h"
#include "support/TestEngine.h"

using ads::AdNetworkSettings;

TEST(AdNetworkSettings, ReadsEachKeyAndNamesTheKeyThatIsWrong) {
  struct Case {
    const char* text;
    bool ok;
    const char* fault;  // part of the error when not ok
  };
  // Limits are tried from both sides: adSeconds may be 0 but not 90, and latencySeconds may not be
  // negative. Key names are matched by case, so fillrate is unknown, and 0 does not pass for
  // false.
  const Case cases[] = {
      {"{}", true, ""},
      {R"({"adverts": false, "fillRate": 0.25, "latencySeconds": 3, "offline": true, "adSeconds": 0})", true, ""},
      {R"({"fillRate": 1.5})", false, "'fillRate' must be a number from 0 to 1, got 1.5"},
      {R"({"fillRate": "all"})", false, "'fillRate'"},
      {R"({"latencySeconds": -1})", false, "'latencySeconds'"},
      {R"({"adSeconds": 90})", false, "'adSeconds'"},
      {R"({"offline": "yes"})", false, "'offline' must be true or false"},
      {R"({"adverts": 0})", false, "'adverts' must be true or false"},
      {R"({"fillrate": 0.5})", false, "unknown key 'fillrate'"},
      {R"([1, 2])", false, "not a JSON object"},
      {R"({"fillRate": )", false, "not a JSON object"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto settings = AdNetworkSettings::Parse(c.text, error);
    EXPECT_EQ(settings.has_value(), c.ok) << c.text << ": " << error;
    if (!c.ok) {
      // Only a part of the message is looked for, so its wording may change as long as the key at
      // fault is still named.
      EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << ": " << error;
    }
  }
  std::string error;
  // Takes the second row of the table by its index, so that row must stay in place and keep all
  // five keys.
  const auto all = AdNetworkSettings::Parse(cases[1].text, error);
  ASSERT_TRUE(all.has_value());
  EXPECT_FALSE(all->adverts);
  EXPECT_FLOAT_EQ(all->fillRate, 0.25f);
  EXPECT_FLOAT_EQ(all->latencySeconds, 3.0f);
  EXPECT_TRUE(all->offline);
  EXPECT_FLOAT_EQ(all->adSeconds, 0.0f);
}

TEST(AdNetworkSettings, ABadFileIsReportedWithItsNameAndGivesTheDefaults) {
  testing_support::TempFolder folder;
  engine::DataFolder data(folder.path());
  engine::Log log;
  const AdNetworkSettings defaults;
  const AdNetworkSettings missing = AdNetworkSettings::Load(data, log);
  EXPECT_EQ(missing.fillRate, defaults.fillRate);
  // A missing file is no fault and logs nothing. This must be checked before the bad file is
  // loaded, since the history would no longer be empty.
  EXPECT_TRUE(log.history().empty());

  ASSERT_TRUE(data.Write(AdNetworkSettings::kFileName, R"({"fillRate": 7})"));
  const AdNetworkSettings bad = AdNetworkSettings::Load(data, log);
  // The out-of-range 7 is dropped for the default, not clamped to 1.
  EXPECT_EQ(bad.fillRate, defaults.fillRate);
  EXPECT_TRUE(log.Contains(AdNetworkSettings::kFileName));
  EXPECT_TRUE(log.Contains("'fillRate'"));

  // Replaces the bad file under the same name; the next Load must read it afresh.
  ASSERT_TRUE(data.Write(AdNetworkSettings::kFileName, R"({"offline": true})"));
  EXPECT_TRUE(AdNetworkSettings::Load(data, log).offline);
}
