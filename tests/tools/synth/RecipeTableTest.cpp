/*
 * Renders the clips in the recipe table and checks that they measure like the sounds they stand
 * for. A shared cache hands the same rendered signal to several tests, since rendering is slow.
 * One group of checks covers the table itself: unique names, exact lookup, and the source layout
 * the build depends on. The other covers the audio: length, level, edges, spectrum and beat, each
 * compared with ranges chosen by clip kind or by name. The last test renders afresh to show that
 * the result is repeatable.
 */
#include "synth/RecipeTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/TestEngine.h"
#include "synth/dsp/Analysis.h"
#include "synth/dsp/WavWriter.h"

namespace {

using synth::ClipKind;

// Renders each clip once per test program; the music takes a moment.
const synth::Signal& Clip(std::string_view name) {
  // std::less<> allows lookup by string_view without building a std::string first.
  static std::map<std::string, synth::Signal, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const synth::Recipe* recipe = synth::FindRecipe(name);
  // Throwing makes a misspelt clip name fail the test that asked for it instead of dereferencing
  // null.
  if (recipe == nullptr) throw std::runtime_error("no recipe " + std::string(name));
  // The returned reference stays valid while later clips are added, because std::map does not move
  // its elements on insert.
  return cache.emplace(std::string(name), synth::RenderClip(*recipe)).first->second;
}

// Both ends are inclusive.
struct Range {
  double low;
  double high;
  bool Contains(double v) const { return v >= low && v <= high; }
};
// Serves as the default for properties a clip does not restrict, so the same checks can run for
// every entry without special cases.
constexpr Range kAny{-1e9, 1e9};

// What each kind of sound must measure like. Frequencies in Hz, shares of the spectrum's power.
struct Character {
  // Must match a recipe name exactly, since it is passed to Clip().
  const char* name;
  Range centroid = kAny;
  Range flatness = kAny;       // 0 pure tones .. 1 white noise
  Range strongest = kAny;      // strongest frequency between 100 Hz and 8 kHz
  double shareAbove1k = 0.0;   // at least this much power above 1 kHz
  double shareBelow200 = 0.0;  // at least this much power below 200 Hz
  double peakWithin = 1e9;     // seconds: the loudest moment comes this early
};

// Fields left out keep the defaults above, which ask nothing of the clip. Designated initializers
// must follow the order in which the members are declared, so a new field has to be named in its
// place.
const Character kCharacters[] = {
    // Horns: a fundamental in the horn range with strong harmonics above it, not a sine beep.
    {.name = "Horn1Sound", .strongest = {300, 600}, .shareAbove1k = 0.25},
    {.name = "Horn2Sound", .strongest = {300, 600}, .shareAbove1k = 0.25},
    {.name = "Horn3Sound", .strongest = {300, 600}, .shareAbove1k = 0.25},
    // Air and water: broadband noise high up.
    {.name = "AirBrake", .centroid = {3000, 9000}, .flatness = {0.15, 1}},
    {.name = "AirLeak", .centroid = {3000, 9000}, .flatness = {0.15, 1}},
    {.name = "TireFlat", .centroid = {3000, 9000}, .flatness = {0.15, 1}},
    {.name = "CarWash", .centroid = {3000, 9000}, .flatness = {0.15, 1}},
    {.name = "Rain", .centroid = {2000, 9000}, .flatness = {0.1, 1}},
    // Doors: a hiss, and a thump at the end.
    {.name = "OpenDoor", .centroid = {2000, 9000}, .flatness = {0.15, 1}, .shareBelow200 = 0.1},
    {.name = "CloseDoor", .centroid = {1500, 9000}, .flatness = {0.1, 1}, .shareBelow200 = 0.2},
    // Engines and rocks: low rumble.
    {.name = "StartEngine", .centroid = {0, 600}, .shareBelow200 = 0.4},
    {.name = "EngineRev", .centroid = {0, 600}, .shareBelow200 = 0.4},
    {.name = "StoneFall", .centroid = {0, 600}, .shareBelow200 = 0.5},
    {.name = "StoneImpact", .centroid = {0, 600}, .shareBelow200 = 0.5},
    {.name = "AC", .centroid = {0, 1000}},
    // Bangs: loudest at once, with a deep boom.
    {.name = "TireBlow", .shareBelow200 = 0.3, .peakWithin = 0.05},
    {.name = "AccidentSound", .shareBelow200 = 0.3, .peakWithin = 0.05},
    // Beeps: one clear tone.
    {.name = "Reverse", .flatness = {0, 0.05}, .strongest = {1100, 1250}},
    {.name = "RemoteSound", .strongest = {2500, 2800}},
    {.name = "CountDown", .flatness = {0, 0.05}, .strongest = {1000, 2000}},
    {.name = "ButtonPress", .strongest = {1000, 2500}, .peakWithin = 0.02},
    // Rewards: bright chimes.
    {.name = "CoinAddingSound", .centroid = {1500, 9000}, .flatness = {0, 0.1}},
    {.name = "CurrencyItemPurchase", .centroid = {1500, 9000}},
    {.name = "VirtualItemPurchase", .centroid = {1500, 9000}},
    {.name = "smallWin", .centroid = {1500, 9000}},
    // Mechanical clicks and a ratchet: high and short-lived.
    {.name = "JackHandle", .centroid = {1500, 9000}},
    {.name = "SwooshSound", .centroid = {1500, 6000}, .flatness = {0.1, 1}},
};

double PeakTime(const synth::Signal& signal) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // The strict comparison keeps the earliest of equally loud samples, and taking absolute values
    // lets a negative swing count as the peak.
    if (std::abs(signal[i]) > std::abs(signal[at])) at = i;
  }
  return synth::TimeOf(at);
}

}  // namespace

TEST(RecipeTable, NamesAreUniqueAndFoundByName) {
  std::set<std::string_view> names;
  for (const synth::Recipe& recipe : synth::Recipes()) {
    EXPECT_TRUE(names.insert(recipe.name).second) << recipe.name << " twice";
    // Compares addresses, so lookup must return the table's own entry and not an equal copy. The
    // loop variable has to stay a reference for this to work.
    EXPECT_EQ(synth::FindRecipe(recipe.name), &recipe);
  }
  EXPECT_EQ(synth::FindRecipe("NoSuchClip"), nullptr);
  EXPECT_EQ(synth::FindRecipe("horn1sound"), nullptr) << "names are matched exactly";
}

TEST(RecipeTable, TheBuildReadsEveryRecipeNameFromItsOwnLine) {
  // tools/CMakeLists.txt finds the clips to make by this pattern; an entry it misses would
  // never be built.
  std::ifstream in(testing_support::SourceDir() + "/tools/synth/RecipeTable.cpp");
  // Without this check an unreadable source file would look like a table with no entries.
  ASSERT_TRUE(in);
  // Matches a line that starts with optional spaces, then Recipe{"Name", and captures the name. An
  // entry broken before its name, or sharing a line with an earlier one, would be missed.
  const std::regex entry(R"re(^ *Recipe\{"([A-Za-z0-9_]+)",)re");
  std::vector<std::string> found;
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_search(line, match, entry)) found.push_back(match[1]);
  }
  std::vector<std::string> expected;
  for (const synth::Recipe& recipe : synth::Recipes()) expected.emplace_back(recipe.name);
  // Comparing vectors checks the order as well as the names, so a missed entry shows up at its
  // position.
  EXPECT_EQ(found, expected);
}

TEST(RecipeTable, EveryClipIsAudibleOfSensibleLengthAndHasClicklessEdges) {
  for (const synth::Recipe& recipe : synth::Recipes()) {
    SCOPED_TRACE(std::string(recipe.name));
    const synth::Signal& clip = Clip(recipe.name);
    const synth::Measurement m = synth::Measure(clip);
    // Music must last 30 to 60 s and loops 1 to 8 s; whatever remains is an effect, which may be
    // as short as 0.03 s.
    const Range length = recipe.kind == ClipKind::Music  ? Range{30.0, 60.0}
                         : recipe.kind == ClipKind::Loop ? Range{1.0, 8.0}
                                                         : Range{0.03, 6.0};
    EXPECT_TRUE(length.Contains(m.seconds)) << m.seconds << " s";
    // The rendered peak must reach the level the recipe states, within rounding.
    EXPECT_NEAR(m.peak, recipe.peak, 1e-4);
    EXPECT_GT(m.rms, 0.02f) << "more than a blip in silence";
    EXPECT_LT(m.startLevel, 0.05f) << "starts with a click";
    EXPECT_LT(m.endLevel, 0.05f) << "ends with a click";
    // Music and loops start again right after their last sample, so a difference between the two
    // ends would be heard as a click on each pass. Effects play once and are exempt.
    if (recipe.kind != ClipKind::Effect) {
      EXPECT_LT(std::abs(clip.back() - clip.front()), 0.02f) << "jumps where the loop wraps";
    }
  }
}

TEST(RecipeTable, ClipsMeasureLikeTheSoundsTheyAreNamedFor) {
  for (const Character& c : kCharacters) {
    SCOPED_TRACE(c.name);
    const synth::Signal& clip = Clip(c.name);
    const synth::Measurement m = synth::Measure(clip);
    EXPECT_TRUE(c.centroid.Contains(m.centroidHz)) << "spectral centroid " << m.centroidHz << " Hz";
    EXPECT_TRUE(c.flatness.Contains(m.flatness)) << "flatness " << m.flatness;
    // The search is limited to 100 Hz to 8 kHz, so a deep boom below that cannot pass for the tone
    // of a horn or a beep.
    const double strongest = synth::StrongestFrequency(clip, 100.0, 8000.0);
    EXPECT_TRUE(c.strongest.Contains(strongest)) << "strongest frequency " << strongest << " Hz";
    // A share is never negative, so the default minimum of 0 lets clips without a requirement
    // through.
    EXPECT_GE(synth::BandEnergyShare(clip, 1000.0, 20000.0), c.shareAbove1k) << "too little above 1 kHz";
    EXPECT_GE(synth::BandEnergyShare(clip, 0.0, 200.0), c.shareBelow200) << "too little below 200 Hz";
    EXPECT_LE(PeakTime(clip), c.peakWithin) << "peaks late";
  }
}

TEST(RecipeTable, MusicTracksHaveASteadyBeatAndDifferFromEachOther) {
  std::vector<synth::Measurement> tracks;
  for (const synth::Recipe& recipe : synth::Recipes()) {
    if (recipe.kind != ClipKind::Music) continue;
    SCOPED_TRACE(std::string(recipe.name));
    const synth::Measurement m = synth::Measure(Clip(recipe.name));
    EXPECT_GT(m.beatStrength, 0.2) << "onsets repeat every " << m.beatSeconds << " s";
    for (const synth::Measurement& other : tracks) {
      // Two tracks count as the same only when brightness and loudness both agree almost exactly;
      // sharing one of them is allowed.
      EXPECT_FALSE(std::abs(other.centroidHz - m.centroidHz) < 1.0 && std::abs(other.rms - m.rms) < 1e-4)
          << "sounds just like an earlier track";
    }
    // Added after the comparison, so a track is never measured against itself.
    tracks.push_back(m);
  }
  EXPECT_EQ(tracks.size(), 6u);
}

TEST(RecipeTable, TheSameRecipeGivesTheSameBytesEveryTime) {
  for (const char* name : {"Horn1Sound", "CarWash", "AccidentSound", "GameplayMusic4"}) {
    const synth::Recipe* recipe = synth::FindRecipe(name);
    ASSERT_NE(recipe, nullptr) << name;
    // The left side is a fresh render and the right side comes from the cache, so two separate
    // runs are compared. Random state carried over from one render to the next would make the
    // bytes differ.
    EXPECT_EQ(synth::EncodeWav(synth::RenderClip(*recipe)), synth::EncodeWav(Clip(name))) << name;
  }
}
