// The level generator, run as the build and its users run it: python3 with the tool's path, no
// shell. The committed Showcase scene and model prefabs must be what the generator makes of the
// committed description, the same seed must give the same bytes, and a faulty description must
// fail with a message that names the fault.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestEngine.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawnp so that python3 gets
// the test process's own environment, PATH included.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The exit code stays -1 when the pipe fails, python3 does not start or a signal ends it. The
// tests compare with 0 or 1, so none of these can pass as a success or as a refused description.
struct ToolRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Runs the generator to its end and returns its exit code with all it printed. Each argument
// reaches the tool as a string of its own, so spaces in a path need no quoting.
ToolRun Levelgen(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"python3", testing_support::SourceDir() + "/tools/levelgen/levelgen.py"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  // The pointers lead into argv's own strings, so argv must stay unchanged until the spawn is
  // done. The null pushed after them marks the end of the list, as exec requires.
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);

  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  // The actions run in the child in the order they were added: first stdout and stderr are pointed
  // at the pipe, then the child drops its copy of the read end, which only the parent uses.
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "python3", &actions, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  ToolRun run;
  char buffer[4096];
  // The output is drained before waiting for the child, since a child blocked on a full pipe would
  // never exit. The loop ends when the last write end is closed, which is why the parent closes
  // its own copy first; with that copy open, read would block for ever.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, std::size_t(n));
  ::close(pipeFds[0]);
  // Looked at only after both pipe ends are closed, so this early return leaves no descriptor
  // open. There is no child to wait for here, and the exit code keeps its -1.
  if (spawned != 0) {
    run.output = "python3 could not be started";
    return run;
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal has no exit status, so it reports -1 and is not mistaken for the 1
  // of a refused description.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A file that cannot be opened reads as an empty string, so two missing files would compare equal;
// the tests check the exit code before they compare. Binary mode keeps the comparison byte for
// byte.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary, flushed and closed at the end of the statement, so the file is
// complete before the tool is started. Existing content is replaced, which lets a test write the
// same description again and again. The folder must exist already.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Worked out before main runs, so BUSGAME_SOURCE_DIR has to be set when the test program starts; a
// change made inside a test would not reach this path.
const std::string kShowcase = testing_support::SourceDir() + "/content/levels/Showcase.json";

// The object at `path` ("Root/Child/Leaf") among a scene file's objects, or null.
const nlohmann::json* FindObject(const nlohmann::json& scene, const std::string& path) {
  // Goes down one list per part of the path: `found` is the object matched last, `level` the list
  // the next part is looked up in. Among objects of the same name the first wins, and an empty
  // path gives null. The result points into `scene`, which must outlive it.
  const nlohmann::json* found = nullptr;
  const nlohmann::json* level = &scene["objects"];
  std::stringstream parts(path);
  for (std::string part; std::getline(parts, part, '/');) {
    if (level == nullptr) return nullptr;
    found = nullptr;
    for (const nlohmann::json& object : *level)
      if (object.value("name", "") == part) {
        found = &object;
        break;
      }
    if (found == nullptr) return nullptr;
    // An object without children leaves no list to search. That is fine when the path ends here;
    // if another part follows, the check at the top of the loop returns null.
    level = found->contains("children") ? &(*found)["children"] : nullptr;
  }
  return found;
}

}  // namespace

TEST(LevelGen, RegeneratesTheCommittedShowcaseSceneAndPrefabs) {
  testing_support::TempFolder temp;
  const fs::path out = fs::path(temp.path()) / "Showcase.json";
  const fs::path prefabs = fs::path(temp.path()) / "prefabs";
  // Both outputs go to the temporary folder, so the test compares with the committed files without
  // ever writing over them.
  const ToolRun run = Levelgen({kShowcase, "--out", out.string(), "--prefabs", prefabs.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const fs::path content = fs::path(testing_support::SourceDir()) / "content";
  // Compared with == inside EXPECT_TRUE, so that a mismatch prints the advice below and not two
  // whole scene files.
  EXPECT_TRUE(ReadFile(out) == ReadFile(content / "scenes" / "Showcase.json"))
      << "content/scenes/Showcase.json is stale: run tools/levelgen/levelgen.py content/levels/Showcase.json "
         "--out content/scenes/Showcase.json --prefabs content/prefabs";
  int models = 0;
  // The loop follows the folder just generated, so a committed prefab is compared only if this run
  // made one of the same file name.
  for (const auto& entry : fs::directory_iterator(prefabs)) {
    ++models;
    EXPECT_TRUE(ReadFile(entry.path()) == ReadFile(content / "prefabs" / entry.path().filename()))
        << entry.path().filename() << " is stale";
  }
  // Without a lower bound the loop above would pass on an empty folder, having compared nothing.
  EXPECT_GE(models, 9) << "one prefab per kit model";
}

TEST(LevelGen, SameSeedGivesTheSameBytesAndAnotherSeedAnotherStreet) {
  testing_support::TempFolder temp;
  const fs::path a = fs::path(temp.path()) / "a.json", b = fs::path(temp.path()) / "b.json";
  const fs::path c = fs::path(temp.path()) / "c.json";
  // Here --seed is given on the command line, so the one committed description can serve for all
  // three runs and only the seed differs between them.
  ASSERT_EQ(Levelgen({kShowcase, "--out", a.string(), "--seed", "3"}).exitCode, 0);
  ASSERT_EQ(Levelgen({kShowcase, "--out", b.string(), "--seed", "3"}).exitCode, 0);
  ASSERT_EQ(Levelgen({kShowcase, "--out", c.string(), "--seed", "4"}).exitCode, 0);
  // An empty file would equal another empty file, so the first scene must be shown to hold
  // something before the comparison with the second means anything.
  EXPECT_FALSE(ReadFile(a).empty());
  EXPECT_TRUE(ReadFile(a) == ReadFile(b));
  EXPECT_FALSE(ReadFile(a) == ReadFile(c)) << "the seed must move the scatter";
}

// One faulty description and the refusal it must get. The `placements` text holds all the members
// of the description without its outer braces, and the word ROAD in it is replaced by the good
// road before the file is written.
struct BadDescription {
  const char* fault;
  const char* placements;  // JSON members after the one road "Main" (two lanes, 100 m, 3 m pavement)
  const char* message;     // part of what the generator must say
};

TEST(LevelGen, FaultyDescriptionsFailWithAMessageNamingTheFault) {
  // The rows lean on these numbers: the road is 100 m long, so 500 m is off it, and its two lanes
  // are numbered 0 and 1, so lane 5 does not exist.
  const std::string road = R"({"name": "Main", "points": [[0, 0], [100, 0]], "lanes": 2, "width": 7, "pavement": 3})";
  // Each row should hold one fault, or another message may come first. NaN is not JSON, but
  // Python's parser lets it through, so the generator itself must refuse it. The Slip road falls
  // 10 m over 100 m and crosses Main at x = 50 at about 6 degrees, well under 30. The Forest row
  // wants 500 trees 1 m apart in a strip 1 m wide along 100 m.
  const BadDescription cases[] = {
      {"a road of one point", R"("roads": [{"name": "Main", "points": [[0, 0]]}])",
       "road 'Main': needs at least 2 distinct points"},
      {"a road of zero width", R"("roads": [{"name": "Main", "points": [[0, 0], [9, 0]], "width": 0}])",
       "road 'Main': 'width' must be above 0"},
      {"a point that is not a number", R"("roads": [{"name": "Main", "points": [[0, 0], ["x", 1]]}])",
       "road 'Main': point 1 x must be a number"},
      {"a point that is NaN", R"("roads": [{"name": "Main", "points": [[0, 0], [NaN, 1]]}])",
       "road 'Main': point 1 x must be a number"},
      {"a road named twice", R"("roads": [ROAD, ROAD])", "road 'Main': the name is used twice"},
      {"no lanes", R"("roads": [{"name": "Main", "points": [[0, 0], [9, 0]], "lanes": 0}])",
       "road 'Main': 'lanes' must be a whole number"},
      {"a misspelt key", R"("roads": [ROAD], "palcements": [])", "unknown key 'palcements'"},
      {"a placement on a road that is not there",
       R"("roads": [ROAD], "placements": [{"name": "Bus", "item": "CityBus", "road": "Nowhere", "at": 5, "lane": 0}])",
       "placement 'Bus': no road named 'Nowhere'"},
      {"a placement past the road's end",
       R"("roads": [ROAD], "placements": [{"name": "Bus", "item": "CityBus", "road": "Main", "at": 500, "lane": 0}])",
       "placement 'Bus': at 500 m is off road 'Main' (100.0 m long)"},
      {"a lane the road does not have",
       R"("roads": [ROAD], "placements": [{"name": "Bus", "item": "CityBus", "road": "Main", "at": 50, "lane": 5}])",
       "placement 'Bus': road 'Main' has lanes 0 to 1, not 5"},
      {"an item the kit does not have",
       R"("roads": [ROAD], "placements": [{"name": "Bus", "item": "Spaceship", "road": "Main", "at": 50, "lane": 0}])",
       "placement 'Bus': 'Spaceship' is not a mesh-kit model or mesh"},
      {"two buses in one spot",
       R"("roads": [ROAD], "placements": [{"name": "Bus", "item": "CityBus", "road": "Main", "at": 50, "lane": 0},
                                          {"name": "Bus2", "item": "CityBus", "road": "Main", "at": 55, "lane": 0}])",
       "placement 'Bus2': lane 0 of road 'Main' is taken at 55 m"},
      {"a building on the asphalt",
       R"("roads": [ROAD], "placements": [{"name": "Bank", "item": "Building", "road": "Main", "at": 50, "side": "left", "offset": 4}])",
       "placement 'Bank': stands on a road"},
      {"a side that is neither",
       R"("roads": [ROAD], "placements": [{"name": "Tree", "item": "Tree1", "road": "Main", "at": 50, "side": "up"}])",
       "placement 'Tree': 'side' must be left or right"},
      {"more trees than the strip holds",
       R"("roads": [ROAD], "scatter": [{"name": "Forest", "road": "Main", "items": ["Tree1"], "count": 500, "offset": [4, 5], "spacing": 1}])",
       "scatter 'Forest': found room for"},
      {"people on a road without a pavement",
       R"("roads": [{"name": "Lane", "points": [[0, 0], [50, 0]]}], "people": [{"name": "Crowd", "roads": ["Lane"], "count": 3, "items": ["Person"]}])",
       "people 'Crowd': road 'Lane' has no pavement"},
      {"cars that do not fit their road",
       R"("roads": [ROAD], "traffic": [{"name": "Jam", "road": "Main", "items": ["Sedan"], "count": 60}])",
       "traffic 'Jam': found room for"},
      {"a camera following nothing", R"("roads": [ROAD], "camera": {"target": "Ghost"})",
       "camera: target 'Ghost' is not a placement"},
      {"roads meeting at a shallow angle", R"("roads": [ROAD, {"name": "Slip", "points": [[0, 5], [100, -5]]}])",
       "road 'Main' meets road 'Slip' at under 30 degrees"},
      {"a sound without a clip", R"("roads": [ROAD], "sounds": [{"name": "Music"}])",
       "sound 'Music': needs a 'clip' name"},
      {"a sound louder than full",
       R"("roads": [ROAD], "sounds": [{"name": "Music", "clip": "GamePlayMusic", "volume": 2}])",
       "sound 'Music': 'volume' is between 0 and 1"},
  };
  testing_support::TempFolder temp;
  for (const BadDescription& c : cases) {
    SCOPED_TRACE(c.fault);
    std::string members = c.placements;
    // Replaces ROAD until none is left, twice in the row with a repeated road. The loop ends
    // because the road's own text does not contain the word in capitals, and the lower-case "road"
    // keys are not touched.
    for (std::size_t at; (at = members.find("ROAD")) != std::string::npos;) members.replace(at, 4, road);
    const fs::path description = fs::path(temp.path()) / "Bad.json";
    const fs::path out = fs::path(temp.path()) / "Bad.scene.json";
    // Every row writes over the same Bad.json, so the file name looked for in the output is the
    // same for all of them.
    WriteFile(description, "{" + members + "}");
    const ToolRun run = Levelgen({description.string(), "--out", out.string()});
    // Python also ends with 1 on an uncaught exception, so the exit code alone does not prove a
    // proper refusal; the message checks that follow do.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // A substring is enough, so a row may stop before a figure the generator works out, as "found
    // room for" does.
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Bad.json"), std::string::npos) << "the message names the file: " << run.output;
    // All rows share one output path and nothing clears it in between, so a row that did write a
    // scene would make the rows after it fail here too.
    EXPECT_FALSE(fs::exists(out)) << "nothing is written for a faulty description";
  }
}

TEST(LevelGen, UnreadableDescriptionsFailWithTheFileName) {
  testing_support::TempFolder temp;
  const fs::path broken = fs::path(temp.path()) / "Broken.json";
  // The text breaks off inside the list of roads, so the file can be opened but not parsed.
  WriteFile(broken, "{\"roads\": [");
  const fs::path out = fs::path(temp.path()) / "out.json";
  // The second path is never written, so the pair covers a failure to parse and a failure to open;
  // both must give exit code 1 and name the file.
  for (const fs::path& path : {broken, fs::path(temp.path()) / "Missing.json"}) {
    const ToolRun run = Levelgen({path.string(), "--out", out.string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(path.filename().string()), std::string::npos) << run.output;
  }
}

TEST(LevelGen, PlacementsCarryPrefabsTagsAndComponentsForGameplayObjects) {
  // What a career level needs beyond the kit: a stop prefab with its zone beside the road, and
  // the player's bus tagged in its lane.
  testing_support::TempFolder temp;
  const fs::path description = fs::path(temp.path()) / "Stops.json";
  // StopA names a prefab directly and is placed by side and offset, while the bus names a kit item
  // and is placed by lane. Both stand 30 m along the road, which does not clash because the stop
  // is off the asphalt.
  WriteFile(description, R"({"roads": [{"name": "A", "points": [[0, 0], [80, 0]], "pavement": 3}],
    "placements": [
      {"name": "StopA", "prefab": "TestShelter", "radius": 2, "road": "A", "at": 30, "side": "right", "offset": 6,
       "tag": "Respawn", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}]},
      {"name": "Bus", "item": "CityBus", "road": "A", "at": 30, "lane": 0, "tag": "Player",
       "children": [{"name": "Seat"}]}]})");
  const fs::path out = fs::path(temp.path()) / "Stops.scene.json";
  const ToolRun run = Levelgen({description.string(), "--out", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json scene = nlohmann::json::parse(ReadFile(out));
  std::map<std::string, nlohmann::json> byName;
  // Indexed by name so that the checks do not depend on the order in which the generator writes
  // the top-level objects. If two had the same name, the later one would be kept.
  for (const auto& o : scene["objects"]) byName[o["name"]] = o;
  // Checked before the lookup, because operator[] on the map would quietly add a null entry for a
  // name that is not there.
  ASSERT_EQ(byName.count("StopA"), 1u);
  const nlohmann::json& stop = byName["StopA"];
  EXPECT_EQ(stop["prefab"], "TestShelter");
  EXPECT_EQ(stop["tag"], "Respawn");
  EXPECT_EQ(stop["components"][0]["type"], "BoxCollider");
  // The engine's axes are left-handed: the driver's right along +x is -z. The offset counts from the
  // kerb's outer edge (3.5 m half width and the 0.3 m kerb), so 6 m puts it on the grass past the 3 m
  // pavement.
  EXPECT_NEAR(stop["position"][2].get<double>(), -(3.5 + 0.3 + 6), 1e-3);
  // Index 1 is the height. The pavement is raised, but an offset of 6 m lies beyond it, so the
  // stop must be at 0.
  EXPECT_NEAR(stop["position"][1].get<double>(), 0.0, 1e-3) << "on the ground, not raised like the pavement";
  const nlohmann::json& bus = byName["Bus"];
  // The item name CityBus turns into the prefab name CityBusModel, whereas a name given as
  // "prefab", like the stop's, comes out unchanged.
  EXPECT_EQ(bus["prefab"], "CityBusModel");
  EXPECT_EQ(bus["tag"], "Player");
  EXPECT_EQ(bus["children"][0]["name"], "Seat");
  // The road gives no width, so it gets the 7 m whose half is used above. Two lanes of 3.5 m put
  // the centre of lane 0 at 1.75 m to the right, which is z = -1.75 for a road along +x.
  EXPECT_NEAR(bus["position"][2].get<double>(), -1.75, 1e-3) << "lane 0 of two is right of the centre line";
  // At yaw y a front of -z points to (-sin y, -cos y) in x and z; for y = -90 that is (1, 0),
  // along the road.
  EXPECT_NEAR(bus["rotation"][1].get<double>(), -90.0, 1e-3) << "the kit's -z front turned to face +x";
}

TEST(LevelGen, UiFileBecomesACanvasOfWidgetsAndABadWidgetNamesItself) {
  // The screens of a level live in their own file next to the description; its widgets become a
  // Canvas of RectTransform objects and its raw objects (the controller) come out as written.
  testing_support::TempFolder temp;
  const fs::path folder = fs::path(temp.path());
  fs::create_directories(folder / "ui");
  const fs::path description = folder / "Screens.json";
  // The path of the ui file is taken from the folder of the description, not from the working
  // directory of the test.
  WriteFile(description, R"({"roads": [{"name": "A", "points": [[0, 0], [50, 0]]}], "ui": "ui/Screens.json"})");
  // Writes the screen file with `row` as the whole child list of Rows. The text may hold more than
  // one object, separated by commas, which the case of a path used twice needs. Whatever it holds
  // sits under Canvas/RoutePanel/Rows.
  const auto writeUi = [&](const std::string& row) {
    WriteFile(folder / "ui" / "Screens.json",
              R"({"objects": [{"name": "GameController", "components": [{"type": "CabinKeys"}]}],
      "widgets": [{"name": "RoutePanel", "kind": "panel", "color": "panelDark", "active": false, "children": [
        {"name": "Title", "kind": "text", "text": "CHOOSE", "rect": [0, -10, 600, 56], "anchor": "top"},
        {"name": "Rows", "children": [)" +
                  row + "]}]}]}");
  };
  // Row0 covers a stretched anchor, a colour from the palette, a button with its text and a click
  // action, so one good run checks all of them.
  writeUi(R"({"name": "Row0", "kind": "panel", "rect": [24, -100, 24, 80], "anchor": "top-stretch", "children": [
      {"name": "TakeBtn", "kind": "button", "text": "TAKE JOB", "color": "accent", "rect": [-4, 0, 180, 72], "anchor": "right",
       "onClick": [{"target": "Canvas/RoutePanel", "component": "GameObject", "operation": "SetActive", "args": [false]}]}]})");
  const fs::path out = folder / "Screens.scene.json";
  const ToolRun run = Levelgen({description.string(), "--out", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json objects = nlohmann::json::parse(ReadFile(out))["objects"];
  // The next lines count back from the end of the list, so it must have two entries before size()
  // - 2 is a valid index.
  ASSERT_GE(objects.size(), 2u);
  // The raw objects of a ui file come just before the Canvas, and the Canvas is last. With one raw
  // object the controller is therefore the last but one.
  const nlohmann::json& controller = objects[objects.size() - 2];
  EXPECT_EQ(controller, nlohmann::json::parse(R"({"name": "GameController", "components": [{"type": "CabinKeys"}]})"));
  const nlohmann::json& canvas = objects.back();
  EXPECT_EQ(canvas["name"], "Canvas");
  EXPECT_EQ(canvas["components"][1]["type"], "Canvas");
  EXPECT_EQ(canvas["components"][1]["fields"]["referenceResolution"], nlohmann::json::parse("[1280, 720]"));

  const nlohmann::json& panel = canvas["children"][0];
  EXPECT_EQ(panel["active"], false);
  // In a widget's component list, entry 0 holds the rectangle, entry 1 the colour or the text, and
  // entry 2 of a button the Button itself. The checks below rely on this order.
  EXPECT_EQ(panel["components"][1]["fields"]["color"], nlohmann::json::parse("[0.055, 0.078, 0.11, 0.96]"))
      << "panelDark of the palette";
  // With "top-stretch" the first and third numbers of the rect are insets from the left and right
  // and not a position and a width. So [24, -100, 24, 80] gives a sizeDelta of -(24 + 24) = -48
  // across and 80 down, with x at 0 because the insets are equal.
  const nlohmann::json& row = panel["children"][1]["children"][0];
  ASSERT_EQ(row["name"], "Row0");
  // A full-width band 24 in from both sides, its top 100 below the parent's top.
  EXPECT_EQ(row["components"][0]["fields"], nlohmann::json::parse(R"({"anchorMin": [0, 1], "anchorMax": [1, 1],
      "pivot": [0.5, 1], "anchoredPosition": [0, -100], "sizeDelta": [-48, 80]})"));
  const nlohmann::json& button = row["children"][0];
  // "right" means the middle of the parent's right edge, (1, 0.5), so the x of -4 puts the button
  // 4 units in from that edge.
  EXPECT_EQ(button["components"][0]["fields"]["anchorMin"], nlohmann::json::parse("[1, 0.5]"));
  EXPECT_EQ(button["components"][0]["fields"]["anchoredPosition"], nlohmann::json::parse("[-4, 0]"));
  EXPECT_EQ(button["components"][2]["type"], "Button");
  EXPECT_EQ(button["components"][2]["fields"]["onClick"][0]["operation"], "SetActive");
  // The description gives the button no children: the generator makes this one to carry the
  // button's text.
  const nlohmann::json& label = button["children"][0];
  EXPECT_EQ(label["name"], "Label");
  EXPECT_EQ(label["components"][1]["fields"]["text"], "TAKE JOB");
  EXPECT_EQ(label["components"][1]["fields"]["color"], nlohmann::json::parse("[0.082, 0.098, 0.122, 1]"))
      << "dark text on the amber accent";

  struct BadWidget {
    const char* row;
    const char* message;
  };
  // The messages leave out the widget's path, which is the same for all rows and is checked
  // separately below. The last row is two objects named Row0 in one list, so it is the path and
  // not either widget that is at fault.
  const BadWidget cases[] = {
      {R"({"name": "Row0", "kind": "panel", "color": "pink"})", "'color' names no palette colour: 'pink'"},
      {R"({"name": "Row0", "kind": "slider"})", "'kind' is one of"},
      {R"({"name": "Row0", "kind": "text", "rect": [0, 0, 100, 40]})", "needs a 'text'"},
      {R"({"name": "Row0", "kind": "panel", "rect": [0, 0, 100, 40], "anchor": "middle"})", "'anchor' is one of"},
      {R"({"name": "Row0", "kind": "panel", "rect": [0, 0, 0, 40], "anchor": "top"})", "needs a width and a height"},
      {R"({"name": "Row0", "kind": "button", "text": "GO", "onClick": [{"target": "X"}]})", "onClick action 0"},
      {R"({"name": "Row0", "kind": "text", "text": "A", "colour": "text"})", "unknown key 'colour'"},
      {R"({"name": "Row0"}, {"name": "Row0"})", "the path is used twice"},
  };
  for (const BadWidget& c : cases) {
    SCOPED_TRACE(c.row);
    writeUi(c.row);
    // The good run above has left its scene here, so the file must go first, or the check that
    // nothing was written would always fail.
    fs::remove(out);
    const ToolRun bad = Levelgen({description.string(), "--out", out.string()});
    EXPECT_EQ(bad.exitCode, 1) << bad.output;
    // The place of the fault is the ui file as the description names it, then the widget's path
    // from the Canvas down, its parents included.
    EXPECT_NE(bad.output.find("ui/Screens.json: widget 'Canvas/RoutePanel/Rows/Row0': "), std::string::npos)
        << bad.output;
    EXPECT_NE(bad.output.find(c.message), std::string::npos) << bad.output;
    EXPECT_FALSE(fs::exists(out)) << "nothing is written for a faulty widget";
  }
}

TEST(LevelGen, UiFilesInAListShareOneCanvasAndAFaultNamesItsFile) {
  // A subsystem keeps its panels in a file of its own: the files of a list make one Canvas, the
  // later file's widgets drawn above the earlier's, and a widget name used by two files is refused
  // in the file that uses it second.
  testing_support::TempFolder temp;
  const fs::path folder = fs::path(temp.path());
  fs::create_directories(folder / "ui");
  const fs::path description = folder / "Screens.json";
  // Here "ui" is a list where the test above gives a single string; the order of the list decides
  // the order of the objects and of the drawing.
  WriteFile(description, R"({"roads": [{"name": "A", "points": [[0, 0], [50, 0]]}],
                             "ui": ["ui/Level.json", "ui/Rules.json"]})");
  WriteFile(folder / "ui" / "Level.json", R"({"objects": [{"name": "GameController"}],
      "widgets": [{"name": "GameplayPanel", "kind": "panel", "rect": [0, 0, 100, 40]}]})");
  // Rewrites only the second file of the list, with `panel` as its whole widget list. Level.json
  // stays as it was last written, which the clash at the end of the test depends on.
  const auto writeRules = [&](const std::string& panel) {
    WriteFile(folder / "ui" / "Rules.json", R"({"objects": [{"name": "Signals"}], "widgets": [)" + panel + "]}");
  };
  writeRules(R"({"name": "TollPanel", "kind": "panel", "rect": [0, 0, 100, 40]})");
  const fs::path out = folder / "Screens.scene.json";
  const ToolRun run = Levelgen({description.string(), "--out", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json objects = nlohmann::json::parse(ReadFile(out))["objects"];
  // One raw object from each of the two files and the Canvas make three, which the counting back
  // from the end needs.
  ASSERT_GE(objects.size(), 3u);
  // Raw objects keep the order of the files that bring them, and they all come before the shared
  // Canvas.
  EXPECT_EQ(objects[objects.size() - 3]["name"], "GameController");
  EXPECT_EQ(objects[objects.size() - 2]["name"], "Signals");
  const nlohmann::json& canvas = objects.back();
  ASSERT_EQ(canvas["name"], "Canvas");
  ASSERT_EQ(canvas["children"].size(), 2u) << "one canvas for both files";
  EXPECT_EQ(canvas["children"][0]["name"], "GameplayPanel");
  EXPECT_EQ(canvas["children"][1]["name"], "TollPanel") << "the later file draws above";

  // A screen that covers the others while it is up draws above every file's widgets, even from
  // the first file.
  WriteFile(folder / "ui" / "Level.json", R"({"objects": [{"name": "GameController"}], "widgets": [
      {"name": "LoadingPanel", "kind": "panel", "top": true}, {"name": "GameplayPanel", "kind": "panel"}]})");
  // The scene of the first run is removed, so the checks that follow cannot read an old result.
  fs::remove(out);
  ASSERT_EQ(Levelgen({description.string(), "--out", out.string()}).exitCode, 0);
  // LoadingPanel is written first in the first file, yet it must come out third. The two panels
  // without "top" keep the order of their files.
  const nlohmann::json covered = nlohmann::json::parse(ReadFile(out))["objects"].back()["children"];
  ASSERT_EQ(covered.size(), 3u);
  EXPECT_EQ(covered[0]["name"], "GameplayPanel");
  EXPECT_EQ(covered[1]["name"], "TollPanel");
  EXPECT_EQ(covered[2]["name"], "LoadingPanel") << "drawn last, above the later file's panel";

  // Level.json still holds a GameplayPanel from the rewrite above, so this makes the name clash
  // across files. Rules.json is read second and is the one that must be named.
  writeRules(R"({"name": "GameplayPanel", "kind": "panel", "rect": [0, 0, 100, 40]})");
  fs::remove(out);
  const ToolRun twice = Levelgen({description.string(), "--out", out.string()});
  EXPECT_EQ(twice.exitCode, 1) << twice.output;
  EXPECT_NE(twice.output.find("ui/Rules.json: widget 'Canvas/GameplayPanel': the path is used twice"),
            std::string::npos)
      << twice.output;
  EXPECT_FALSE(fs::exists(out));
}

TEST(LevelGen, RegionsAddTheirPartsToTheSceneAndAUiFileExtendsTheController) {
  // One big scene is written as a description and its regions: a region's roads and placements
  // join the description's, its ui files join the screen, and a ui file may add components and
  // fields to the level's controller made by another file. A clash names the region or the field.
  testing_support::TempFolder temp;
  const fs::path folder = fs::path(temp.path());
  fs::create_directories(folder / "regions");
  fs::create_directories(folder / "ui");
  const fs::path description = folder / "World.json";
  WriteFile(description, R"({"roads": [{"name": "A", "points": [[0, 0], [50, 0]]}],
                             "ui": "ui/Level.json", "regions": ["regions/Hills.json"]})");
  WriteFile(folder / "ui" / "Level.json", R"({"objects": [{"name": "GameController",
      "components": [{"type": "GameHandler", "fields": {"CourtesyMode": false}}]}]})");
  // Writes the region and its ui file together. `extra` is text added after the region's last
  // member, so it is empty or starts with a comma; `fields` is the object of fields to add to
  // GameHandler. The region's ui path starts with ../ because it is taken from the region's own
  // folder, regions/.
  const auto writeHills = [&](const std::string& extra, const std::string& fields) {
    WriteFile(
        folder / "regions" / "Hills.json",
        R"({"roads": [{"name": "B", "points": [[0, 400], [50, 400]]}], "ui": ["../ui/Hills.json"])" + extra + "}");
    WriteFile(folder / "ui" / "Hills.json", R"({"objects": [{"extend": "GameController", "components": [
        {"type": "GameHandler", "fields": )" + fields +
                                                R"(}, {"type": "CourtesyModeLevels"}]}]})");
  };
  // JungleLevels is a field Level.json does not set, so this good case adds to the record without
  // a clash.
  writeHills("", R"({"JungleLevels": []})");
  const fs::path out = folder / "World.scene.json";
  const ToolRun run = Levelgen({description.string(), "--out", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json objects = nlohmann::json::parse(ReadFile(out))["objects"];
  std::vector<std::string> roads;
  // Points into `objects`, which therefore has to stay unchanged for the rest of the test.
  const nlohmann::json* controller = nullptr;
  for (const auto& o : objects) {
    if (o["name"] == "Roads")
      for (const auto& r : o["children"]) roads.push_back(r["name"]);
    if (o["name"] == "GameController") controller = &o;
  }
  // The vector comparison checks the order as well: the description's own road first, then the
  // region's.
  EXPECT_EQ(roads, (std::vector<std::string>{"A", "B"}));
  ASSERT_NE(controller, nullptr);
  const nlohmann::json& comps = (*controller)["components"];
  // Two and not three: the second GameHandler is merged into the one already there, and only
  // CourtesyModeLevels is added as a new component.
  ASSERT_EQ(comps.size(), 2u) << comps.dump();
  EXPECT_EQ(comps[0]["fields"], nlohmann::json::parse(R"({"CourtesyMode": false, "JungleLevels": []})"));
  EXPECT_EQ(comps[1]["type"], "CourtesyModeLevels");

  // Each row changes one of the two texts and leaves the other harmless: "{}" adds no field, and
  // an empty `extra` adds no key. The seed row shows that a key known in a description can still
  // be refused in a region.
  const struct {
    const char* name;
    std::string extra, fields, message;
  } faults[] = {
      {"a field set twice", "", R"({"CourtesyMode": true})", "GameHandler.CourtesyMode is set twice"},
      {"a scene-wide key", R"(, "seed": 4)", "{}", "regions: regions/Hills.json: 'seed' belongs to the scene"},
      {"an unknown key", R"(, "hills": 4)", "{}", "unknown key 'hills'"},
  };
  for (const auto& f : faults) {
    SCOPED_TRACE(f.name);
    // Only the region's two files are written again; World.json and Level.json are the ones that
    // passed above, so a failure comes from the row's own change.
    writeHills(f.extra, f.fields);
    fs::remove(out);
    const ToolRun bad = Levelgen({description.string(), "--out", out.string()});
    EXPECT_EQ(bad.exitCode, 1) << bad.output;
    EXPECT_NE(bad.output.find(f.message), std::string::npos) << bad.output;
    EXPECT_FALSE(fs::exists(out));
  }
}

TEST(LevelGen, RegeneratesTheCommittedCareerRegionAndAFaultyStationNamesItself) {
  testing_support::TempFolder temp;
  const fs::path content = fs::path(testing_support::SourceDir()) / "content";
  const fs::path out = fs::path(temp.path()) / "CarrerMode.json";
  // Run without --prefabs, so this test covers the scene alone.
  const ToolRun run = Levelgen({(content / "levels" / "CarrerMode.json").string(), "--out", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(ReadFile(out) == ReadFile(content / "scenes" / "CarrerMode.json"))
      << "content/scenes/CarrerMode.json is not what tools/levelgen makes of content/levels/CarrerMode.json";

  // The description again, without its screens, with one station spoilt.
  const auto dubai = [](const char* key, nlohmann::json value) {
    // Captured by copy, since the edit runs later, when the parameters of this call are gone. If
    // no station were named Dubai, nothing would be changed, the run would succeed and the exit
    // code check would show it.
    return [key, value](nlohmann::json& desc) {
      for (auto& station : desc["stations"]["list"])
        if (station["name"] == "Dubai") station[key] = value;
    };
  };
  // Dubai's loop mirrored across the highway (straight along z = -80 there): it leaves to the
  // highway's right, so its inside, the station's side, would be on its left, away from the doors.
  const auto mirrorDubaiLoop = [](nlohmann::json& desc) {
    // A mirror in the line z = -80: a point on it stays, as -160 + 80 = -80, and one at z = -60
    // goes to -100. Only the second coordinate changes, so the loop keeps its order of points and
    // its places along the highway.
    for (auto& road : desc["roads"])
      if (road["name"] == "DubaiLoop")
        for (auto& point : road["points"]) point[1] = -160.0 - point[1].get<double>();
  };
  struct Fault {
    const char* name;
    std::function<void(nlohmann::json&)> spoil;
    const char* message;
  };
  // Highway exists but is no one-way road, so the first row tests the kind of road and not a
  // missing name. An arrival at 10000 is meant to lie past the departure, and 4 passengers are
  // below the lower limit of 10.
  const Fault faults[] = {
      {"a loop that is not a one-way road", dubai("loop", "Highway"), "station 'Dubai': 'loop' names a one-way road"},
      {"the arrival after the departure", dubai("arrival", 10000), "station 'Dubai': 'arrival' and 'departure'"},
      {"too few passengers", dubai("passengers", 4), "station 'Dubai': 'passengers' is 10 to 20"},
      {"a loop on the highway's right", mirrorDubaiLoop,
       "station 'Dubai': loop 'DubaiLoop' must leave highway 'Highway' to its left"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    // Parsed afresh for every fault, so the edits do not add up and each run has one fault.
    nlohmann::json desc = nlohmann::json::parse(ReadFile(content / "levels" / "CarrerMode.json"));
    // Both keys name files relative to the description's folder. The spoilt copy lies in the
    // temporary folder, where those files are not, and a missing file would be reported in place
    // of the fault under test.
    desc.erase("ui");
    desc.erase("regions");
    f.spoil(desc);
    const fs::path spoilt = fs::path(temp.path()) / "Spoilt.json";
    WriteFile(spoilt, desc.dump());
    fs::remove(out);
    const ToolRun bad = Levelgen({spoilt.string(), "--out", out.string()});
    EXPECT_EQ(bad.exitCode, 1) << bad.output;
    EXPECT_NE(bad.output.find(f.message), std::string::npos) << bad.output;
    EXPECT_FALSE(fs::exists(out));
  }
}

namespace {

// A direction or a place seen from above, with the height left out, since only the way the signs
// run matters here.
struct GroundVector {
  double x, z;
};

// When one of the two has length 1, as Forward and RightOf give, this is how far the other runs
// along it in metres, and the sign tells whether it runs with it or against it.
double Dot(GroundVector a, GroundVector b) { return a.x * b.x + a.z * b.z; }

// Where a sign's words run on the ground: from its first two letter strokes to its last two.
GroundVector TextRun(const nlohmann::json& sign) {
  // Collected in the order of the children, which is taken to be the order in which the letters
  // are written; the direction worked out below depends on it.
  std::vector<GroundVector> starts;
  for (const nlohmann::json& child : sign["children"])
    if (child["name"].get<std::string>().starts_with("Stroke")) {
      // The first point of the stroke is enough. It is a world point of x, height and z, so
      // entries 0 and 2 are read.
      const nlohmann::json& p = child["components"][0]["fields"]["positions"][0];
      starts.push_back({p[0].get<double>(), p[2].get<double>()});
    }
  // The mean of the last two starts minus the mean of the first two. For starts at x = 0, 1, 8 and
  // 9 that is (9 + 8 - 0 - 1) / 2 = 8. Taking two at each end makes the shape of a single letter
  // count for less.
  const std::size_t n = starts.size();
  // With fewer than four strokes the two pairs would overlap. The zero vector gives a dot product
  // of 0, which fails both the -2 and the 2 limits of the test, so an empty sign does not pass.
  if (n < 4) return {0.0, 0.0};
  return {(starts[n - 1].x + starts[n - 2].x - starts[0].x - starts[1].x) / 2,
          (starts[n - 1].z + starts[n - 2].z - starts[0].z - starts[1].z) / 2};
}

// The forward of an object turned `yaw` degrees whose own forward is +z, and a driver's right of a
// direction: the engine's axes are left-handed, so facing +z the right is +x.
GroundVector Forward(const nlohmann::json& object) {
  // An object without a rotation counts as unturned and faces (0, 1). At a yaw of 90 the result is
  // (1, 0), which is +x.
  const double yaw = object.value("rotation", nlohmann::json::array({0, 0, 0}))[1].get<double>() * M_PI / 180.0;
  return {std::sin(yaw), std::cos(yaw)};
}
// A quarter turn: facing +x, (1, 0) gives (0, -1), so the right is -z, as in the placement test
// above. Applied twice it gives the opposite direction.
GroundVector RightOf(GroundVector d) { return {d.z, -d.x}; }

}  // namespace

TEST(LevelGen, CareerSignsReadLeftToRightForTheDriversTheyFace) {
  // The letters are strokes at world points, so a sign laid out to the wrong hand reads backwards.
  const nlohmann::json scene = nlohmann::json::parse(
      ReadFile(fs::path(testing_support::SourceDir()) / "content" / "scenes" / "CarrerMode.json"));
  // Reads the committed scene and runs no generator; the test that regenerates CarrerMode.json is
  // what ties this file to the tool.
  const char* const stations[] = {"Dubai", "AbuDhabi", "Sharjah", "Ajman"};
  for (const char* name : stations) {
    SCOPED_TRACE(name);
    // The names serve twice in this test: here for the boards, and below to look for the departure
    // bay nearest to each gantry.
    const std::string s = std::string("Stations/") + name;
    // The station's name board stands on the arrival bay's right; a driver there turns right to read
    // it, and their right then points back along the bay.
    const nlohmann::json* bay = FindObject(scene, s + "/ArrivalBay");
    const nlohmann::json* board = FindObject(scene, s + "/StationSign");
    ASSERT_NE(bay, nullptr);
    ASSERT_NE(board, nullptr);
    // The reader has turned right from the bay, and the right of that direction is the bay's
    // forward reversed. The words must run that way, so the product is negative; the 2 m margin
    // keeps a sign with hardly any run from passing.
    EXPECT_LT(Dot(TextRun(*board), Forward(*bay)), -2.0) << "the station's name reads backwards";
  }
  // Each route's gantry stands over a loop ahead of the departure bay, read by the driver leaving it.
  int gantries = 0;
  // Each child of PathInstructions is one set of instructions; those without children are passed
  // over by the empty default.
  for (const nlohmann::json& instruction : FindObject(scene, "PathInstructions")->at("children"))
    for (const nlohmann::json& sign : instruction.value("children", nlohmann::json::array())) {
      if (!sign["name"].get<std::string>().starts_with("SignTo")) continue;
      SCOPED_TRACE(instruction["name"].get<std::string>() + "/" + sign["name"].get<std::string>());
      ++gantries;
      // The gantry's place is read from the first point of its last child, since the strokes are
      // given at world points.
      const nlohmann::json& first = sign["children"].back()["components"][0]["fields"]["positions"][0];
      const nlohmann::json* start = nullptr;
      // Starts far above any distance in the scene, so the first station looked at always replaces
      // it. The distance is measured on the ground, without the height.
      double nearest = 1e9;
      for (const char* name : stations) {
        const nlohmann::json* bus = FindObject(scene, std::string("Stations/") + name + "/BusStart");
        const double d = std::hypot(bus->at("position")[0].get<double>() - first[0].get<double>(),
                                    bus->at("position")[2].get<double>() - first[2].get<double>());
        if (d < nearest) nearest = d, start = bus;
      }
      // Besides tying the gantry to a bay, this ends the test before `start` is used if no bay was
      // chosen, because `nearest` would then still be 1e9.
      ASSERT_LT(nearest, 60.0) << "no departure bay near the gantry";
      // This driver faces along the bay and reads the sign ahead, so the words must run to their
      // right; hence a positive product here and a negative one for the boards.
      EXPECT_GT(Dot(TextRun(sign), RightOf(Forward(*start))), 2.0) << "the gantry reads backwards";
    }
  // Four stations with three others each to go to make 12. The bound also catches signs that have
  // been renamed, which the loop would skip without a word.
  EXPECT_GE(gantries, 12) << "one gantry per route the instructions serve";
}

TEST(LevelGen, RegeneratesTheCommittedMainMenuWhoseMapButtonsPickTheirStationsAtTheBoardsDistances) {
  testing_support::TempFolder temp;
  const fs::path content = fs::path(testing_support::SourceDir()) / "content";
  const fs::path out = fs::path(temp.path()) / "MainMenu.json";
  const ToolRun run = Levelgen({(content / "levels" / "MainMenu.json").string(), "--out", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(ReadFile(out) == ReadFile(content / "scenes" / "MainMenu.json"))
      << "content/scenes/MainMenu.json is stale: run tools/levelgen/levelgen.py content/levels/MainMenu.json "
         "--out content/scenes/MainMenu.json --prefabs content/prefabs";

  // The region record lists the map's buttons by station id, and the id is what the career level
  // starts from: a button that picks another id sends the player to the wrong town.
  const nlohmann::json scene = nlohmann::json::parse(ReadFile(out));
  const auto find = [&](const std::string& path) { return FindObject(scene, path); };
  // Gives the first component of the type, or null when there is none or the object has no
  // component list. The list is tested for first because operator[] on a const object must not be
  // asked for a key it lacks.
  const auto component = [](const nlohmann::json& object, const std::string& type) -> const nlohmann::json* {
    if (!object.contains("components")) return nullptr;
    for (const nlohmann::json& c : object["components"])
      if (c["type"] == type) return &c;
    return nullptr;
  };
  const nlohmann::json* map = find("Canvas/CareerMap/Map");
  ASSERT_NE(map, nullptr);
  const nlohmann::json* country = component(*map, "Country");
  ASSERT_NE(country, nullptr) << "the region record sits on the map";
  const nlohmann::json names = (*country)["fields"]["StationNames"];
  EXPECT_EQ(names, nlohmann::json::parse(R"(["Dubai", "AbuDhabi", "Sharjah", "Ajman"])"));
  const nlohmann::json& stations = (*country)["fields"]["stations"];
  // The loop uses one index for both lists, so unequal lengths have to stop the test before it
  // starts.
  ASSERT_EQ(stations.size(), names.size());
  // The id is a station's place in the list, and three things must agree on it: the name, the
  // referenced button and the argument of its click. Sharjah is entry 2, so its button must call
  // SelectStation with [2].
  for (std::size_t id = 0; id < stations.size(); ++id) {
    const std::string path = stations[id]["ref"];
    SCOPED_TRACE(path);
    EXPECT_EQ(path, "Canvas/CareerMap/Map/Stations/" + names[id].get<std::string>());
    const nlohmann::json* button = find(path);
    ASSERT_NE(button, nullptr);
    const nlohmann::json* clicks = component(*button, "Button");
    ASSERT_NE(clicks, nullptr);
    // Only the first action of the button is looked at; it must be the one that picks the station.
    const nlohmann::json& pick = (*clicks)["fields"]["onClick"][0];
    EXPECT_EQ(pick["component"], "CarrerModeManager");
    EXPECT_EQ(pick["operation"], "SelectStation");
    EXPECT_EQ(pick["args"], nlohmann::json::array({id}));
  }

  // The route estimate reads the distance between two buttons of the map's station group as
  // kilometres, so the neighbours must stand as far apart as the job board says they are.
  const auto at = [&](const std::string& name) {
    // A button or rectangle that is not found gives (0, 0), so the lambda always returns two
    // numbers for the distance to be worked out from.
    const nlohmann::json* button = find("Canvas/CareerMap/Map/Stations/" + name);
    const nlohmann::json* rect = button ? component(*button, "RectTransform") : nullptr;
    return rect ? (*rect)["fields"]["anchoredPosition"] : nlohmann::json::array({0, 0});
  };
  const struct {
    const char* from;
    const char* to;
    long kilometres;
  } legs[] = {{"AbuDhabi", "Dubai", 139}, {"Dubai", "Sharjah", 30}, {"Sharjah", "Ajman", 19}};
  for (const auto& leg : legs) {
    const nlohmann::json a = at(leg.from), b = at(leg.to);
    const double dx = b[0].get<double>() - a[0].get<double>(), dy = b[1].get<double>() - a[1].get<double>();
    // Rounded to whole kilometres before comparing, so a map position need not be exact: anything
    // from 138.5 to just under 139.5 counts as 139.
    EXPECT_EQ(std::lround(std::hypot(dx, dy)), leg.kilometres) << leg.from << " - " << leg.to;
  }
}

TEST(LevelGen, RegeneratesTheCommittedRoadsideYard) {
  testing_support::TempFolder temp;
  const fs::path content = fs::path(testing_support::SourceDir()) / "content";
  const fs::path out = fs::path(temp.path()) / "RoadsideYard.json";
  // No --prefabs here either: the test answers for the scene file and not for the model prefabs it
  // uses.
  const ToolRun run = Levelgen({(content / "levels" / "RoadsideYard.json").string(), "--out", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(ReadFile(out) == ReadFile(content / "scenes" / "RoadsideYard.json"))
      << "content/scenes/RoadsideYard.json is not what tools/levelgen makes of content/levels/RoadsideYard.json";
}

TEST(LevelGen, RegeneratesTheCommittedRoadRulesYardAndAFaultyRoadRuleNamesItself) {
  testing_support::TempFolder temp;
  const fs::path content = fs::path(testing_support::SourceDir()) / "content";
  const fs::path out = fs::path(temp.path()) / "RoadRulesYard.json";
  const ToolRun run = Levelgen({(content / "levels" / "RoadRulesYard.json").string(), "--out", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(ReadFile(out) == ReadFile(content / "scenes" / "RoadRulesYard.json"))
      << "content/scenes/RoadRulesYard.json is not what tools/levelgen makes of content/levels/RoadRulesYard.json";

  // Side crosses Main at x = 300, which is 300 m along it and the only junction. The row with
  // lights at 100 m is thus 200 m from it, far beyond the 30 m allowed.
  const std::string roads =
      R"("roads": [{"name": "Main", "points": [[0, 0], [600, 0]], "lanes": 4, "width": 14},
                   {"name": "Side", "points": [[300, -100], [300, 100]], "lanes": 2, "width": 10}])";
  // The roads are sound in every row, so the fault lies in the rules. The stretch from 100 to 150
  // is 50 m, half the least length, and the two rules named Q stand at different places, so only
  // their name can clash.
  const struct {
    const char* fault;
    const char* rules;
    const char* message;
  } cases[] = {
      {"an unknown kind", R"([{"kind": "roundabout", "name": "R", "road": "Main"}])",
       "roadrule 'R': 'kind' is one of signal, speedlimit, toll, crossing, accident, thinning"},
      {"a rule on a road that is not there", R"([{"kind": "toll", "name": "T", "road": "Nowhere", "at": 100}])",
       "roadrule 'T': 'road' must name one of the roads"},
      {"lights where no road crosses", R"([{"kind": "signal", "name": "L", "road": "Main", "at": 100}])",
       "roadrule 'L': no junction of road 'Main' within 30 m of 100 m"},
      {"a stretch too short for a limit",
       R"([{"kind": "speedlimit", "name": "S", "road": "Main", "from": 100, "to": 150}])",
       "roadrule 'S': a stretch is at least 100 m"},
      {"a direction that is neither",
       R"([{"kind": "accident", "name": "A", "road": "Main", "at": 50, "direction": "up"}])",
       "roadrule 'A': 'direction' is along, against or both"},
      {"a name used twice",
       R"([{"kind": "thinning", "name": "Q", "road": "Main", "at": 50}, {"kind": "thinning", "name": "Q", "road": "Main", "at": 60}])",
       "roadrule 'Q': the name is used twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    const fs::path description = fs::path(temp.path()) / "BadRules.json";
    // A path of its own, because `out` holds the good scene from above and would make the check
    // for a missing file fail.
    const fs::path bad = fs::path(temp.path()) / "BadRules.scene.json";
    WriteFile(description, "{" + roads + R"(, "roadrules": )" + c.rules + "}");
    const ToolRun faulty = Levelgen({description.string(), "--out", bad.string()});
    EXPECT_EQ(faulty.exitCode, 1) << faulty.output;
    EXPECT_NE(faulty.output.find(c.message), std::string::npos) << faulty.output;
    EXPECT_FALSE(fs::exists(bad));
  }
}

TEST(LevelGen, RegeneratesTheCommittedTutorialYardWhoseVolumesStandAcrossTheirLanes) {
  testing_support::TempFolder temp;
  const fs::path content = fs::path(testing_support::SourceDir()) / "content";
  const fs::path out = fs::path(temp.path()) / "TutorialYard.json";
  const ToolRun run = Levelgen({(content / "levels" / "TutorialYard.json").string(), "--out", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(ReadFile(out) == ReadFile(content / "scenes" / "TutorialYard.json"))
      << "content/scenes/TutorialYard.json is not what tools/levelgen makes of content/levels/TutorialYard.json";

  // A straight road along +x, 8 m wide: travel along it keeps to z < 0, against it to z > 0.
  const std::string roads = R"("roads": [{"name": "Lane", "points": [[0, 0], [200, 0]], "lanes": 2, "width": 8}])";
  const fs::path description = fs::path(temp.path()) / "Steps.json";
  const fs::path scene = fs::path(temp.path()) / "Steps.scene.json";
  // The first step has no name and the second no "step", so the run also shows what the generator
  // fills in for each. The description is written over later by the faulty cases.
  WriteFile(description, "{" + roads + R"(, "tutorial": {"parent": "Lesson", "steps": [
      {"road": "Lane", "at": 50, "step": true}, {"name": "Hint", "road": "Lane", "at": 80, "direction": "against"}],
      "routes": [{"name": "Along", "road": "Lane", "from": 10, "to": 30, "spacing": 10}]}})");
  const ToolRun made = Levelgen({description.string(), "--out", scene.string()});
  ASSERT_EQ(made.exitCode, 0) << made.output;
  const nlohmann::json built = nlohmann::json::parse(ReadFile(scene));
  // Two lanes on 8 m are 4 m wide each, so their centres lie 2 m from the middle: z = -2 for
  // travel along the road and z = 2 for the step marked "against". A step without a name is called
  // Step and its index, here Step0.
  const struct {
    const char* path;
    double x, z;
    bool step;
  } volumes[] = {{"Lesson/Step0", 50, -2, true}, {"Lesson/Hint", 80, 2, false}};
  for (const auto& v : volumes) {
    SCOPED_TRACE(v.path);
    const nlohmann::json* object = FindObject(built, v.path);
    ASSERT_NE(object, nullptr);
    EXPECT_DOUBLE_EQ((*object)["position"][0].get<double>(), v.x);
    EXPECT_DOUBLE_EQ((*object)["position"][2].get<double>(), v.z);
    // Entry 0 is the volume, which must be a trigger, and entry 1 the script on it. Hint leaves
    // "step" out and must come out as false.
    const nlohmann::json& components = (*object)["components"];
    EXPECT_TRUE(components[0]["fields"]["isTrigger"].get<bool>());
    EXPECT_EQ(components[1]["type"], "TutorialStep");
    EXPECT_EQ(components[1]["fields"]["step"].get<bool>(), v.step);
  }
  const nlohmann::json* route = FindObject(built, "DrivingRoutes/Along");
  ASSERT_NE(route, nullptr);
  // From 10 to 30 m every 10 m gives points at 10, 20 and 30: both ends are included, so two gaps
  // make three points.
  ASSERT_EQ((*route)["children"].size(), 3u);
  EXPECT_DOUBLE_EQ((*route)["children"][2]["position"][0].get<double>(), 30.0);
  // A route without a direction runs along the road, so it keeps to the same lane centre as Step0.
  EXPECT_DOUBLE_EQ((*route)["children"][2]["position"][2].get<double>(), -2.0);

  // The road is 200 m long, so 250 is off it. Steps are counted from 0 in the messages, and the
  // row with a name used twice is reported by that name and not by an index.
  const struct {
    const char* fault;
    const char* tutorial;
    const char* message;
  } cases[] = {
      {"no steps", R"({"steps": []})", "tutorial: 'steps' must be a list of at least one volume"},
      {"a road that is not there", R"({"steps": [{"road": "Nowhere", "at": 10}]})",
       "tutorial: step 0: no road named 'Nowhere'"},
      {"a volume off the road", R"({"steps": [{"road": "Lane", "at": 250}]})",
       "tutorial: step 0: 'at' 250 is off road 'Lane' (0 to 200 m)"},
      {"a direction that is neither", R"({"steps": [{"road": "Lane", "at": 10, "direction": "up"}]})",
       "tutorial: step 0: 'direction' is along or against"},
      {"a name used twice",
       R"({"steps": [{"name": "A", "road": "Lane", "at": 10}, {"name": "A", "road": "Lane", "at": 20}]})",
       "tutorial: a step name is used twice: A"},
      {"an unknown key", R"({"steps": [{"road": "Lane", "at": 10}], "arrows": 3})", "tutorial: unknown key 'arrows'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // Kept apart from the good scene, which still exists in the same folder.
    const fs::path bad = fs::path(temp.path()) / "BadSteps.scene.json";
    WriteFile(description, "{" + roads + R"(, "tutorial": )" + c.tutorial + "}");
    const ToolRun faulty = Levelgen({description.string(), "--out", bad.string()});
    EXPECT_EQ(faulty.exitCode, 1) << faulty.output;
    EXPECT_NE(faulty.output.find(c.message), std::string::npos) << faulty.output;
    EXPECT_FALSE(fs::exists(bad));
  }
}

TEST(LevelGen, MissionsComeOutSwitchedOffWithTheirRecordAndAFaultyMissionNamesItself) {
  // A mission is a level of its own in a shared scene: everything it brings (its start, its
  // destination, its route, its site) sits under Missions/<name>, switched off, and its record and
  // settings point at those parts. A site's refs are written from the scene's root.
  testing_support::TempFolder temp;
  const fs::path folder = fs::path(temp.path());
  fs::create_directories(folder / "sites");
  const fs::path description = folder / "World.json";
  // Writes the whole description again with `missions` as the content of the list: one object, or
  // several separated by commas, as the case of a name used twice needs.
  const auto write = [&](const std::string& missions) {
    WriteFile(description, R"({"roads": [{"name": "A", "points": [[0, 0], [300, 0]], "lanes": 2, "width": 7.5}],
                               "missions": {"list": [)" +
                               missions + "]}}");
  };
  // The ref spells out the full path Missions/Rocks/Site/Crane, so this file fits only a mission
  // named Rocks that uses it as its site.
  WriteFile(folder / "sites" / "Rocks.json", R"({"objects": [{"name": "Crane", "components": [{"type": "RoadClearing",
      "fields": {"hook": {"ref": "Missions/Rocks/Site/Crane"}}}]}]})");
  // The same site with a ref into a mission called Other; the faulty case below uses it from a
  // mission called Rocks.
  WriteFile(folder / "sites" / "Stolen.json", R"({"objects": [{"name": "Crane", "components": [{"type": "RoadClearing",
      "fields": {"hook": {"ref": "Missions/Other/Site/Crane"}}}]}]})");
  // The good mission uses every part at once: start, destination with a drop, route, site and
  // crane. Its crane is named from within the site, and the settings must turn that into the full
  // path.
  const std::string rocks = R"({"name": "Rocks", "title": "ROCK FALL", "objective": "CLEAR THE ROAD", "fuel": 9,
      "start": {"road": "A", "at": 20, "lane": 0}, "destination": {"road": "A", "at": 250, "lane": 0, "drop": true},
      "route": [{"road": "A", "from": 20, "to": 280, "lane": 0}],
      "site": {"file": "sites/Rocks.json", "at": [100, 0]}, "crane": "Crane"})";
  write(rocks);
  const fs::path out = folder / "World.scene.json";
  const ToolRun run = Levelgen({description.string(), "--out", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json scene = nlohmann::json::parse(ReadFile(out));
  const nlohmann::json* mission = FindObject(scene, "Missions/Rocks");
  ASSERT_NE(mission, nullptr);
  EXPECT_EQ(mission->value("active", true), false) << "a mission is off until it is played";
  const nlohmann::json& record = (*mission)["components"][0];
  ASSERT_EQ(record["type"], "StationsData");
  const nlohmann::json& r = record["fields"];
  // The record sits on the mission object and refers to that same object, so it also leads to the
  // thing that has to be switched on.
  EXPECT_EQ(r["Station"]["ref"], "Missions/Rocks");
  EXPECT_EQ(r["startPoint"]["ref"], "Missions/Rocks/Start");
  EXPECT_EQ(r["DestinationPoint"]["ref"], "Missions/Rocks/Destination");
  EXPECT_EQ(r["Paths"], nlohmann::json::parse(R"([{"ref": "Missions/Rocks/Site"}])"));
  EXPECT_EQ(r["t"], "ROCK FALL");
  const nlohmann::json& settings = (*mission)["components"][1]["fields"];
  EXPECT_EQ(settings["LevelStartPoint"]["ref"], "Missions/Rocks/Start");
  EXPECT_EQ(settings["fuelAmount"], 9);
  // The description has no such flag: it follows from the mission naming a crane.
  EXPECT_EQ(settings["haveCrane"], true);
  EXPECT_EQ(settings["Crane"]["ref"], "Missions/Rocks/Site/Crane");

  // The start and the destination stand on the right-hand lane (lane 0: z = -1.875 for travel
  // along +x), the bus facing along the road (a bus faces +z, so yaw 90).
  const nlohmann::json* start = FindObject(scene, "Missions/Rocks/Start");
  ASSERT_NE(start, nullptr);
  EXPECT_NEAR((*start)["position"][0].get<double>(), 20.0, 1e-3);
  // 7.5 m shared by two lanes is 3.75 m each, and half of that is 1.875 to the right of the
  // middle.
  EXPECT_NEAR((*start)["position"][2].get<double>(), -1.875, 1e-3);
  // The start is a pose with its front along +z, so +x is 90. The CityBus model in the placement
  // test has its front along -z and needs -90 for the same direction.
  EXPECT_NEAR((*start)["rotation"][1].get<double>(), 90.0, 1e-3);
  const nlohmann::json* end = FindObject(scene, "Missions/Rocks/Destination");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->value("active", true), false) << "the mission's set-up shows it";
  EXPECT_NEAR((*end)["position"][0].get<double>(), 250.0, 1e-3);
  // The destination's "drop": true ends up as this field of its third component.
  EXPECT_EQ((*end)["components"][2]["fields"]["DropPassengers"], true);
  const nlohmann::json* site = FindObject(scene, "Missions/Rocks/Site");
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->value("active", true), false);
  // The site's "at" is a ground point, [100, 0], so its first number is the x of the position.
  EXPECT_EQ((*site)["position"][0], 100);
  const nlohmann::json* route = FindObject(scene, "Missions/Rocks/Route");
  ASSERT_NE(route, nullptr);
  const nlohmann::json& points = (*route)["children"];
  ASSERT_GE(points.size(), 2u);
  // Starts at 1 because each point is compared with the one before it. From 20 to 280 m is 260 m,
  // which at no more than 8 m a step takes at least 33 steps.
  for (size_t i = 1; i < points.size(); ++i) {
    const double dx = points[i]["position"][0].get<double>() - points[i - 1]["position"][0].get<double>();
    EXPECT_GT(dx, 0.0) << "the route runs the way the leg is driven";
    EXPECT_LE(dx, 8.0 + 1e-3) << "points at most 8 m apart";
    EXPECT_NEAR(points[i]["position"][2].get<double>(), -1.875, 1e-3);
  }

  // The road has lanes 0 and 1 and is 300 m long, so lane 3 and 400 m are both off it. The last
  // row lacks a start and a destination as well, so the generator has to check the title and
  // objective first for this message to appear.
  const struct {
    const char* name;
    std::string missions, message;
  } faults[] = {
      {"no destination", R"({"name": "Rocks", "title": "T", "objective": "O", "start": {"road": "A", "at": 20}})",
       "mission 'Rocks': needs a 'destination'"},
      {"a lane the road lacks",
       R"({"name": "Rocks", "title": "T", "objective": "O", "start": {"road": "A", "at": 20, "lane": 3},
           "destination": {"road": "A", "at": 50}})",
       "mission 'Rocks': start: 'lane' is 0 to 1 on road 'A'"},
      {"a start past the road",
       R"({"name": "Rocks", "title": "T", "objective": "O", "start": {"road": "A", "at": 400},
           "destination": {"road": "A", "at": 50}})",
       "mission 'Rocks': start: 'at' is metres along road 'A'"},
      {"a start object that is not there",
       R"({"name": "Rocks", "title": "T", "objective": "O", "start": {"ref": "Stations/Nowhere/BusStart"},
           "destination": {"road": "A", "at": 50}})",
       "mission 'Rocks': no start object 'Stations/Nowhere/BusStart'"},
      {"another mission's site",
       R"({"name": "Rocks", "title": "T", "objective": "O", "start": {"road": "A", "at": 20},
           "destination": {"road": "A", "at": 50}, "site": {"file": "sites/Stolen.json"}})",
       "its refs name another mission's site"},
      {"a name used twice", rocks + ", " + rocks, "missions: a mission name is used twice"},
      {"no title", R"({"name": "Rocks", "objective": "O"})", "mission 'Rocks': needs a 'title' and an 'objective'"},
  };
  for (const auto& f : faults) {
    SCOPED_TRACE(f.name);
    write(f.missions);
    // Removed each time, as the good run wrote its scene to the same path.
    fs::remove(out);
    const ToolRun bad = Levelgen({description.string(), "--out", out.string()});
    EXPECT_EQ(bad.exitCode, 1) << bad.output;
    EXPECT_NE(bad.output.find(f.message), std::string::npos) << bad.output;
    EXPECT_FALSE(fs::exists(out));
  }
}

TEST(LevelGen, TheCountrysideHasEveryLevelWithItsStopsAndAFaultyOneNamesItself) {
  testing_support::TempFolder temp;
  const fs::path content = fs::path(testing_support::SourceDir()) / "content";
  const nlohmann::json region = nlohmann::json::parse(ReadFile(content / "levels" / "regions" / "Countryside.json"));
  const fs::path out = fs::path(temp.path()) / "Countryside.json";
  // Builds a scene from a region's description taken on its own. The description comes in by
  // value, so the erased keys are missing only from the copy and `region` stays whole for the
  // checks and the later faults.
  const auto build = [&](nlohmann::json desc) {
    // The ui files are named relative to the region's folder and could not be found from the
    // temporary one. The scatter is left out too, as no check below reads it.
    desc.erase("ui");
    desc.erase("scatter");
    const fs::path file = fs::path(temp.path()) / "Description.json";
    WriteFile(file, desc.dump());
    // Keeps a scene from an earlier build from being taken for the result of this one.
    fs::remove(out);
    return Levelgen({file.string(), "--out", out.string()});
  };
  const ToolRun run = build(region);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json scene = nlohmann::json::parse(ReadFile(out));
  // Looks among the direct children only, unlike FindObject, and gives null when there is no such
  // child or no child list at all.
  const auto child = [](const nlohmann::json& object, const std::string& name) -> const nlohmann::json* {
    const auto children = object.find("children");
    if (children == object.end()) return nullptr;
    for (const auto& c : *children)
      if (c.value("name", "") == name) return &c;
    return nullptr;
  };
  const nlohmann::json* root = nullptr;
  for (const auto& o : scene["objects"])
    if (o.value("name", "") == "Countryside") root = &o;
  ASSERT_NE(root, nullptr);
  const nlohmann::json* levels = child(*root, "Levels");
  ASSERT_NE(levels, nullptr);
  struct Kind {
    const char* prefix;
    const char* list;
  };
  // The two kinds of level differ only in the prefix of their objects and the list they come from,
  // so one loop checks both against the region's own description.
  for (const Kind kind : {Kind{"Courtesy", "courtesyLevels"}, Kind{"School", "schoolLevels"}}) {
    const auto& specs = region["countryside"][kind.list];
    for (size_t i = 0; i < specs.size(); ++i) {
      // Objects are numbered from 1 and the list from 0: courtesyLevels[0] becomes Courtesy1.
      const std::string name = kind.prefix + std::to_string(i + 1);
      SCOPED_TRACE(name);
      const nlohmann::json* level = child(*levels, name);
      ASSERT_NE(level, nullptr);
      EXPECT_FALSE(level->value("active", true)) << "switched on by the controller only";
      ASSERT_NE(child(*level, "Start"), nullptr);
      const nlohmann::json* stops = child(*level, "Stops");
      ASSERT_NE(stops, nullptr);
      // The expected number comes from the description, so adding a stop to a level needs no
      // change here.
      ASSERT_EQ((*stops)["children"].size(), specs[i]["stops"].size());
      for (const auto& stop : (*stops)["children"]) {
        // The full path from the scene's root, which is the form the refs are written in; the
        // level's name is part of it, so a zone that pointed at the same stop in another level
        // would be caught.
        const std::string path = "Countryside/Levels/" + name + "/Stops/" + stop["name"].get<std::string>();
        const nlohmann::json* zone = child(*child(stop, "Pickup"), "Zone");
        ASSERT_NE(zone, nullptr) << path;
        const auto& pickup = zone->at("components")[1];
        EXPECT_EQ(pickup["type"], "CityBusStopPickUp");
        EXPECT_EQ(pickup["fields"]["busStopManager"]["ref"], path) << "the zone counts its own stop";
        // The pose belongs to the same stop as the zone, so the bus is not put back at a different
        // one.
        EXPECT_EQ(pickup["fields"]["resetPos"]["ref"], path + "/ParkPose");
        EXPECT_EQ(child(stop, "Passengers")->at("children").size(), 4u) << "four passengers a stop";
      }
    }
  }

  // Gives a copy of the region with one value under "countryside" replaced. The key is a path with
  // dots: "stops.0.at" goes to the list of stops, then to its first entry, then sets "at" there.
  const auto spoil = [&](const char* key, const nlohmann::json& value) {
    nlohmann::json desc = region;
    nlohmann::json* at = &desc["countryside"];
    std::string path = key;
    // Each turn takes the part before the first dot and moves `at` down by it; the last part has
    // no dot, stays in `path` and is the key that is set.
    for (size_t dot; (dot = path.find('.')) != std::string::npos; path = path.substr(dot + 1)) {
      const std::string part = path.substr(0, dot);
      // A part made of digits alone is an index into a list, any other a key. The number must be
      // converted, because a string given to operator[] on a list is an error.
      at = part.find_first_not_of("0123456789") == std::string::npos ? &(*at)[std::stoul(part)] : &(*at)[part];
    }
    (*at)[path] = value;
    return desc;
  };
  struct Fault {
    const char* name;
    nlohmann::json desc;
    const char* message;
  };
  // Levels are indexed from 0 in the key but counted from 1 in the message, so schoolLevels.1 is
  // "school level 2". A braced list of names becomes a JSON array, the form "stops" has in a
  // level.
  const Fault faults[] = {
      {"a stop in a junction", spoil("stops.0.at", 1702), "within 25 m of a junction"},
      {"a stop off its road's end", spoil("stops.0.at", 5), "at least 20 m from its ends"},
      {"a stop on no road", spoil("stops.0.road", "Nowhere"), "stop 'ValleyEnd': no road named 'Nowhere'"},
      {"a stop driven sideways", spoil("stops.0.direction", "across"), "'direction' is along or against"},
      {"a level naming no stop", spoil("courtesyLevels.0.stops", {"Atlantis"}), "courtesy level 1: 'stops' names"},
      {"a level naming a stop twice", spoil("schoolLevels.1.stops", {"HillCrest", "HillCrest"}),
       "school level 2: 'stops' names candidate stops of 'stops', each once"},
      {"a station on no road", spoil("station.road", "Nowhere"), "countryside: station: no road named"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    // Goes through the same steps as the good build, so the one value replaced by `spoil` is the
    // only difference between a run that passes and one that must fail.
    const ToolRun bad = build(f.desc);
    EXPECT_EQ(bad.exitCode, 1) << bad.output;
    EXPECT_NE(bad.output.find(f.message), std::string::npos) << bad.output;
    EXPECT_FALSE(fs::exists(out));
  }
}
