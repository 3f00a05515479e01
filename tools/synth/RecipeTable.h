#pragma once
// The table of every clip the synthesiser makes: its name (the clip name the sound manager's
// prefab uses, and the file name under generated/audio/), what kind of clip it is and how loud
// it comes out. The build reads the names from RecipeTable.cpp, one entry per line, to know
// which files to expect.

#include <span>
#include <string_view>

#include "synth/dsp/Signal.h"

namespace synth {

enum class ClipKind {
  Effect,  // plays once; trailing silence is trimmed
  Loop,    // loops without a click: edges near zero
  Music,   // a loop of whole bars, 30-60 s
};

struct Recipe {
  std::string_view name;
  ClipKind kind;
  float peak;          // largest magnitude of the finished clip, 0..1: its loudness against the others
  double crossfade;    // seconds blended from the end into the start (textures rendered long), or 0
  Signal (*render)();  // the raw sound, before finishing
};

std::span<const Recipe> Recipes();
const Recipe* FindRecipe(std::string_view name);

// The finished clip: rendered, looped or trimmed, faded at its edges and brought to its peak.
Signal RenderClip(const Recipe& recipe);

}  // namespace synth
