/*
 * Holds the table of clips and turns an entry into finished sound. A caller picks a recipe through
 * Recipes or FindRecipe and passes it to RenderClip, which calls the recipe's function and then
 * finishes the raw signal. The finishing steps depend on the clip's kind and crossfade, and their
 * order matters: changes of length come first, then the fades, then the loudness.
 */
#include "synth/RecipeTable.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "synth/effects/Effects.h"
#include "synth/music/Tracks.h"

namespace synth {

namespace {

constexpr double kEdgeFade = 0.003;       // seconds: short enough not to hear, long enough not to click
constexpr double kEffectTailFade = 0.01;  // seconds
constexpr float kSilenceShare = 0.0005f;  // of the peak: below this a tail counts as silence
constexpr double kKeptTail = 0.02;        // seconds kept after the last audible sample

using K = ClipKind;

// One entry per line: the build's CMake reads the names from these lines.
// clang-format off
constexpr std::array kRecipes = {
    Recipe{"Horn1Sound",           K::Effect, 0.90f, 0.0, &Horn1Sound},
    Recipe{"Horn2Sound",           K::Effect, 0.90f, 0.0, &Horn2Sound},
    Recipe{"Horn3Sound",           K::Effect, 0.90f, 0.0, &Horn3Sound},
    Recipe{"OpenDoor",             K::Effect, 0.75f, 0.0, &OpenDoor},
    Recipe{"CloseDoor",            K::Effect, 0.80f, 0.0, &CloseDoor},
    Recipe{"AirBrake",             K::Effect, 0.80f, 0.0, &AirBrake},
    Recipe{"AirLeak",              K::Effect, 0.60f, 0.0, &AirLeak},
    Recipe{"StartEngine",          K::Effect, 0.85f, 0.0, &StartEngine},
    Recipe{"EngineRev",            K::Loop,   0.85f, 0.0, &EngineRev},
    Recipe{"Reverse",              K::Loop,   0.60f, 0.0, &Reverse},
    Recipe{"AC",                   K::Loop,   0.45f, 0.5, &AC},
    Recipe{"RemoteSound",          K::Effect, 0.70f, 0.0, &RemoteSound},
    Recipe{"AccidentSound",        K::Effect, 0.95f, 0.0, &AccidentSound},
    Recipe{"TrainJunction",        K::Effect, 0.85f, 0.0, &TrainJunction},
    Recipe{"CrossingBells",        K::Effect, 0.80f, 0.0, &CrossingBells},
    Recipe{"TrainPassing",         K::Effect, 0.90f, 0.0, &TrainPassing},
    Recipe{"TireBlow",             K::Effect, 0.95f, 0.0, &TireBlow},
    Recipe{"TireFlat",             K::Loop,   0.50f, 0.4, &TireFlat},
    Recipe{"JackPress",            K::Effect, 0.70f, 0.0, &JackPress},
    Recipe{"JackRelease",          K::Effect, 0.70f, 0.0, &JackRelease},
    Recipe{"JackPlace",            K::Effect, 0.75f, 0.0, &JackPlace},
    Recipe{"JackHandle",           K::Effect, 0.65f, 0.0, &JackHandle},
    Recipe{"ScrewDrill",           K::Effect, 0.75f, 0.0, &ScrewDrill},
    Recipe{"FuelRefling",          K::Loop,   0.55f, 0.5, &FuelRefling},
    Recipe{"CarWash",              K::Loop,   0.55f, 0.5, &CarWash},
    Recipe{"ButtonPress",          K::Effect, 0.55f, 0.0, &ButtonPress},
    Recipe{"CountDown",            K::Effect, 0.65f, 0.0, &CountDown},
    Recipe{"CoinAddingSound",      K::Effect, 0.70f, 0.0, &CoinAddingSound},
    Recipe{"CurrencyItemPurchase", K::Effect, 0.75f, 0.0, &CurrencyItemPurchase},
    Recipe{"VirtualItemPurchase",  K::Effect, 0.70f, 0.0, &VirtualItemPurchase},
    Recipe{"SwooshSound",          K::Effect, 0.65f, 0.0, &SwooshSound},
    Recipe{"LevelComplete",        K::Effect, 0.85f, 0.0, &LevelComplete},
    Recipe{"smallWin",             K::Effect, 0.75f, 0.0, &SmallWin},
    Recipe{"LevelFailed",          K::Effect, 0.80f, 0.0, &LevelFailed},
    Recipe{"GameSplash",           K::Effect, 0.85f, 0.0, &GameSplash},
    Recipe{"FootStepSound",        K::Effect, 0.50f, 0.0, &FootStepSound},
    Recipe{"Eating",               K::Effect, 0.65f, 0.0, &Eating},
    Recipe{"Drinking",             K::Effect, 0.65f, 0.0, &Drinking},
    Recipe{"CowCall",              K::Effect, 0.75f, 0.0, &CowCall},
    Recipe{"StoneFall",            K::Effect, 0.85f, 0.0, &StoneFall},
    Recipe{"StoneImpact",          K::Effect, 0.90f, 0.0, &StoneImpact},
    Recipe{"Rain",                 K::Loop,   0.45f, 0.5, &Rain},
    Recipe{"MainMenuMusic",        K::Music,  0.80f, 0.0, &MainMenuMusic},
    Recipe{"GamePlayMusic",        K::Music,  0.80f, 0.0, &GamePlayMusic},
    Recipe{"GameplayMusic2",       K::Music,  0.80f, 0.0, &GameplayMusic2},
    Recipe{"GameplayMusic3",       K::Music,  0.80f, 0.0, &GameplayMusic3},
    Recipe{"GameplayMusic4",       K::Music,  0.80f, 0.0, &GameplayMusic4},
    Recipe{"GameplayMusic5",       K::Music,  0.80f, 0.0, &GameplayMusic5},
};
// clang-format on

void TrimSilentTail(Signal& signal) {
  // The threshold follows the signal's own peak because recipes are not yet normalised here. A raw
  // peak of 0.8 gives a floor of 0.0004.
  const float floor = kSilenceShare * Peak(signal);
  std::size_t end = signal.size();
  while (end > 0 && std::abs(signal[end - 1]) <= floor) --end;
  // `end` is one past the last sample above the floor. The min stops resize from padding a clip
  // that ends sooner than the kept tail. In an all-zero signal `end` reaches 0, and at most the
  // kept 20 ms remain.
  signal.resize(std::min(signal.size(), end + SampleCount(kKeptTail)));
}

}  // namespace

// The span views the static table, so it stays valid for the whole run and nothing is copied.
std::span<const Recipe> Recipes() { return kRecipes; }

// Looks for an exact, case-sensitive match and returns a pointer into the static table, or null
// for an unknown name. "smallWin" is found, while "SmallWin", the name of its render function, is
// not.
const Recipe* FindRecipe(std::string_view name) {
  for (const Recipe& recipe : kRecipes) {
    if (recipe.name == name) return &recipe;
  }
  return nullptr;
}

Signal RenderClip(const Recipe& recipe) {
  Signal signal = recipe.render();
  // Blending comes before the fades; otherwise the faded edges would be mixed into the loop and
  // leave a dip. The crossfade value decides this, not the kind, so loops with 0 skip it.
  if (recipe.crossfade > 0.0) CrossfadeLoop(signal, recipe.crossfade);
  if (recipe.kind == ClipKind::Effect) {
    // Trimming has to come before the fade, which would otherwise be cut off along with the tail.
    // The 20 ms normally kept after the last audible sample outlast the 10 ms fade, so the fade
    // falls on sound that is already below the floor.
    TrimSilentTail(signal);
    FadeOut(signal, kEffectTailFade);
  } else {
    // Loops and music keep their full length even when they end quietly, because cutting the tail
    // would shift the point where they repeat. Only the very edge is faded.
    FadeOut(signal, kEdgeFade);
  }
  FadeIn(signal, kEdgeFade);
  // Comes last because the fades may have lowered the loudest sample if it lay near an edge.
  // Scaling earlier could leave the clip below the peak its recipe asks for.
  NormalizePeak(signal, recipe.peak);
  return signal;
}

}  // namespace synth
