// The script verbs as C++ calls: fields set and read through the registry (values, vectors,
// references, the built-in Transform and GameObject), operations called with arguments, and the
// reasons given when a call cannot be done.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ScriptTestScene.h"
#include "app/script/ScriptContext.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using nlohmann::json;

namespace {

// Runs the script verbs straight from C++ against a small scene, without any script text. Each
// test gets a fresh engine with the Yard loaded and a ScriptContext working on it. Verbs go in
// through the context and come back as outcomes with a message; the tests then read the Gauge
// component through Meter() to see what really changed. Within one test the scene keeps its state,
// so later steps and table rows see what earlier ones wrote.
struct ScriptContextFixture : ::testing::Test {
  testing_support::TestEngine e;
  // Declared after the engine so that it is destroyed first, while the engine it was built on
  // still exists.
  std::unique_ptr<app::ScriptContext> context;
  void SetUp() override {
    // Comes before Load, which asks for the scene by the name "Yard".
    script_test::AddYard(*e);
    context = std::make_unique<app::ScriptContext>(*e);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // scene.
    ASSERT_TRUE(context->Load("Yard").ok());
  }
  // Looks the object up at every call instead of keeping a reference. It counts on Yard/Meter
  // being there with a Gauge on it.
  script_test::Gauge& Meter() { return *e->world().FindByPath("Yard/Meter")->GetComponent<script_test::Gauge>(); }
};

using ScriptContext = ScriptContextFixture;

}  // namespace

// TEST_F uses the fixture's name as the suite's name; the alias above lets the suite be called
// ScriptContext while app::ScriptContext remains a separate class.
TEST_F(ScriptContext, SetWritesTheFieldAndGetReadsItBackAsAScriptValue) {
  struct Case {
    const char* path;
    const char* member;
    json value;
    json readBack;
  };
  // The rows run in order on one scene: the target is first set to the lamp and then cleared by
  // null, which is why it must be null after the loop.
  const Case cases[] = {
      {"Yard/Meter", "Gauge.count", 7, 7},
      {"Yard/Meter", "Gauge.speed", 2.25, 2.25},
      {"Yard/Meter", "Gauge.label", "north", "north"},
      {"Yard/Meter", "Gauge.offset", json::array({1, 2.5, -3}), json::array({1, 2.5, -3})},
      {"Yard/Meter", "Gauge.target", "Yard/Shed/Lamp", "Yard/Shed/Lamp"},
      {"Yard/Meter", "Gauge.target", nullptr, nullptr},
      {"Yard/Meter", "Gauge.stops", json::array({"Office", nullptr, "Yard"}), json::array({"Office", nullptr, "Yard"})},
      {"Yard/Shed", "Transform.localPosition", json::array({0, 0, 4}), json::array({0, 0, 4})},
      {"Yard/Shed", "GameObject.tag", "Respawn", "Respawn"},
  };
  for (const auto& c : cases) {
    const auto set = context->Set(c.path, c.member, c.value);
    ASSERT_TRUE(set.ok()) << c.member << ": " << set.message;
    json read;
    const auto get = context->Get(c.path, c.member, read);
    ASSERT_TRUE(get.ok()) << c.member << ": " << get.message;
    EXPECT_TRUE(app::ValuesEqual(read, c.readBack)) << c.member << " read " << read.dump();
  }
  // Reads the component itself, since a Set and a Get that shared the same mistake could still
  // agree with each other.
  EXPECT_EQ(Meter().count, 7);
  EXPECT_EQ(Meter().target.Get(), nullptr);
  // Guards the index below. The null in the middle of the list must keep its place, so the count
  // is 3 and not 2.
  ASSERT_EQ(Meter().stops.size(), 3u);
  EXPECT_EQ(Meter().stops[0].Get(), e->world().FindByPath("Office"));
}

TEST_F(ScriptContext, WorldPositionFollowsTheParentWhileLocalPositionStaysLocal) {
  // With the yard at (10, 0, 0) and the shed 2 along z inside it, the shed's world position is
  // (10, 0, 2). The plain sum holds because the yard is neither turned nor scaled here.
  ASSERT_TRUE(context->Set("Yard", "Transform.position", json::array({10, 0, 0})).ok());
  ASSERT_TRUE(context->Set("Yard/Shed", "Transform.localPosition", json::array({0, 0, 2})).ok());
  json world;
  ASSERT_TRUE(context->Get("Yard/Shed", "Transform.position", world).ok());
  EXPECT_TRUE(app::ValuesEqual(world, json::array({10, 0, 2}))) << world.dump();
}

TEST_F(ScriptContext, SetAndGetSayWhyTheyCannotBeDone) {
  struct Case {
    const char* path;
    const char* member;
    json value;
    const char* reason;
  };
  // The rows go down the path a call takes: the object, the component type, the component on that
  // object, the field, then the value. The reason for Gauge.size also fixes the start of the field
  // list, so a field registered ahead of those three breaks that row.
  const Case cases[] = {
      {"Yard/Nothing", "Gauge.count", 1, "no object at path 'Yard/Nothing'"},
      {"Yard/Meter", "Wheel.count", 1, "no component type 'Wheel' is registered"},
      {"Office", "Gauge.count", 1, "object 'Office' has no Gauge component"},
      {"Yard/Meter", "Gauge.size", 1, "Gauge has no field 'size' (fields: count, frames, speed"},
      {"Yard/Meter", "Gauge.count", 1.5, "Gauge.count: expected a whole number"},
      {"Yard/Meter", "Gauge.label", 3, "Gauge.label: expected a string"},
      {"Yard/Meter", "Gauge.offset", json::array({1, 2}), "expected an array of 3 numbers"},
      {"Yard/Meter", "Gauge.target", "Yard/Missing", "no object at path 'Yard/Missing'"},
      {"Yard/Meter", "Gauge.target", 4, "object path in quotes"},
      {"Yard", "Transform.lossyScale", json::array({1, 1, 1}), "Transform.lossyScale cannot be set"},
      {"Yard", "Transform.size", json::array({1, 1, 1}), "Transform.size cannot be set"},
  };
  for (const auto& c : cases) {
    const auto outcome = context->Set(c.path, c.member, c.value);
    EXPECT_TRUE(outcome.failed()) << c.member;
    EXPECT_NE(outcome.message.find(c.reason), std::string::npos) << c.member << " -> " << outcome.message;
  }
  json value;
  // Set answers "cannot be set" for Transform.size just as it does for lossyScale; it is Get that
  // says there is no such field.
  const auto get = context->Get("Yard", "Transform.size", value);
  EXPECT_TRUE(get.failed());
  EXPECT_NE(get.message.find("Transform has no field 'size'"), std::string::npos) << get.message;
  // Two rows aimed at this very field, one with a missing object and one with 1.5, which is
  // refused rather than rounded.
  EXPECT_EQ(Meter().count, 0) << "no failed set changed the field";
}

TEST_F(ScriptContext, CallRunsARegisteredOperationWithItsArguments) {
  // The calls add up on the same component: 0 + 4 - 1 = 3.
  ASSERT_TRUE(context->Call("Yard/Meter", "Gauge.Add", {4}).ok());
  ASSERT_TRUE(context->Call("Yard/Meter", "Gauge.Add", {-1}).ok());
  EXPECT_EQ(Meter().count, 3);
  ASSERT_TRUE(context->Call("Yard/Meter", "Gauge.Rename", {"Depot", true}).ok());
  EXPECT_EQ(Meter().label, "Depot!");
}

TEST_F(ScriptContext, CallSaysWhyItCannotBeDone) {
  struct Case {
    const char* member;
    std::vector<json> args;
    const char* reason;
  };
  // Arguments are checked for number and for type, without conversion: 1 does not pass for true,
  // nor "two" for a number.
  const Case cases[] = {
      {"Gauge.Fly", {}, "Gauge has no operation 'Fly'"},
      {"Gauge.Add", {}, "expected 1 argument(s), got 0"},
      {"Gauge.Add", {"two"}, "expected a whole number"},
      {"Gauge.Rename", {"x", 1}, "expected true or false"},
      {"Engine.Start", {}, "no component type 'Engine' is registered"},
  };
  for (const auto& c : cases) {
    const auto outcome = context->Call("Yard/Meter", c.member, c.args);
    EXPECT_TRUE(outcome.failed()) << c.member;
    EXPECT_NE(outcome.message.find(c.reason), std::string::npos) << c.member << " -> " << outcome.message;
  }
  // Both bad calls of Gauge.Add were turned down before the operation could touch the count.
  EXPECT_EQ(Meter().count, 0);
}

TEST_F(ScriptContext, FieldChecksCompareNumbersWithinATolerance) {
  ASSERT_TRUE(context->Set("Yard/Meter", "Gauge.speed", 0.1).ok());
  using app::CompareOp;
  using app::ScriptCondition;
  struct Case {
    CompareOp op;
    json value;
    bool holds;
  };
  // Close values count as equal for every operator, so with 0.1 in the field LessEqual and
  // GreaterEqual hold while Less and NotEqual do not. The tolerance is smaller than 0.01, as 0.11
  // already differs. A string never equals a number, even when it spells the same digits.
  const Case cases[] = {
      {CompareOp::Equal, 0.1, true},     {CompareOp::Equal, 0.11, false}, {CompareOp::NotEqual, 0.1, false},
      {CompareOp::LessEqual, 0.1, true}, {CompareOp::Less, 0.1, false},   {CompareOp::GreaterEqual, 0.1, true},
      {CompareOp::Greater, 0.05, true},  {CompareOp::Less, 0.2, true},    {CompareOp::Equal, "0.1", false},
  };
  for (const auto& c : cases) {
    const auto condition = ScriptCondition::FieldIs("Yard/Meter", "Gauge.speed", c.op, c.value);
    EXPECT_EQ(context->Check(condition).ok(), c.holds) << condition.ToString();
  }
}

TEST_F(ScriptContext, AFieldCheckOnAMissingObjectFailsWithTheReasonAsTheActualValue) {
  // A check that cannot read its field fails like any other and puts the reason where the value
  // would have stood, so a report of expected against actual still makes sense.
  const auto outcome =
      context->Check(app::ScriptCondition::FieldIs("Yard/Gone", "Gauge.count", app::CompareOp::Equal, 1));
  EXPECT_TRUE(outcome.failed());
  EXPECT_EQ(outcome.expected, "1");
  EXPECT_EQ(outcome.actual, "no object at path 'Yard/Gone'");
}

TEST_F(ScriptContext, PrintLogPutsTheWatchedLogLinesOnTheTimelineAsTheirFrameEnds) {
  std::ostringstream out;
  context->SetOutput(out);
  // Written before the watch starts, so it must not turn up in the output although its prefix
  // matches.
  e->log().Info("direction: BEFORE THE WATCH");
  context->PrintLog("direction: ");
  // Watches add up, and each text is matched literally: the open bracket in "reset (" has no
  // special meaning.
  context->PrintLog("reset (");
  e->log().Info("direction: TURN LEFT AHEAD (TurnOut)");
  e->log().Info("fuel low");
  e->log().Warning("reset (stuck): bus put back at (1.0, 4.0, 2.0)");
  EXPECT_EQ(out.str(), "") << "printed at the end of a frame, not as written";
  ASSERT_TRUE(context->Step(1).ok());
  // Taken after the step, because the lines carry the game time at the end of their frame. An
  // empty text yields the bare stamp, and both lines share it since they came out in the same
  // frame.
  const std::string stamp = app::Timeline::Line(context->GameSeconds(), "");
  EXPECT_EQ(out.str(), stamp + "direction: TURN LEFT AHEAD (TurnOut)\n" + stamp +
                           "reset (stuck): bus put back at (1.0, 4.0, 2.0)\n");
  // A cleared history: the next line is still seen, once.
  out.str("");
  // Clearing the history must not upset how the context tracks what it has already printed.
  e->log().ClearHistory();
  e->log().Info("direction: KEEP GOING STRAIGHT AHEAD (PassAjman)");
  // Two frames, so that a line printed again in the second one would show.
  ASSERT_TRUE(context->Step(2).ok());
  EXPECT_NE(out.str().find("KEEP GOING"), std::string::npos) << out.str();
  // The first and the last match are at the same position only if the text occurs once.
  EXPECT_EQ(out.str().find("KEEP GOING"), out.str().rfind("KEEP GOING")) << out.str();
}
