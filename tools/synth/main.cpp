// The game's sound synthesiser: renders the clips of the recipe table into .wav files. The
// build runs it once per clip (tools/CMakeLists.txt); --measure prints what the clips measure,
// for checking them without ears.
//
//   busgame_synth --out DIR [NAME...]   write DIR/NAME.wav for each name (every recipe if none)
//   busgame_synth --list                print every recipe name
//   busgame_synth --measure FILE...     print length, peak, RMS, spectral centroid, flatness
//                                       and beat of .wav files

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "synth/RecipeTable.h"
#include "synth/dsp/Analysis.h"
#include "synth/dsp/WavReader.h"
#include "synth/dsp/WavWriter.h"

namespace {

int Usage() {
  std::cerr << "usage: busgame_synth --out DIR [NAME...] | --list | --measure FILE...\n";
  return 2;
}

int Write(const std::string& folder, std::vector<std::string_view> names) {
  if (names.empty()) {
    for (const synth::Recipe& recipe : synth::Recipes()) names.push_back(recipe.name);
  }
  for (std::string_view name : names) {
    const synth::Recipe* recipe = synth::FindRecipe(name);
    if (recipe == nullptr) {
      std::cerr << "busgame_synth: no recipe named '" << name << "'\n";
      return 1;
    }
    std::string error;
    if (!synth::WriteWav(folder + "/" + std::string(name) + ".wav", synth::RenderClip(*recipe), error)) {
      std::cerr << "busgame_synth: " << error << "\n";
      return 1;
    }
  }
  return 0;
}

int MeasureFiles(const std::vector<std::string_view>& files) {
  std::printf("%-28s %7s %6s %6s %9s %6s %6s %6s\n", "clip", "seconds", "peak", "rms", "centroid", "flat", "beat",
              "beatS");
  int failures = 0;
  for (std::string_view file : files) {
    synth::Signal samples;
    int rate = 0;
    std::string error;
    if (!synth::ReadWav(std::string(file), samples, rate, error)) {
      std::cerr << "busgame_synth: " << error << "\n";
      ++failures;
      continue;
    }
    const synth::Measurement m = synth::Measure(samples);
    std::string name(file.substr(file.find_last_of('/') + 1));
    if (name.size() > 4) name.resize(name.size() - 4);
    std::printf("%-28s %7.2f %6.3f %6.3f %9.0f %6.3f %6.2f %6.2f\n", name.c_str(),
                static_cast<double>(samples.size()) / rate, m.peak, m.rms, m.centroidHz, m.flatness, m.beatSeconds,
                m.beatStrength);
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::vector<std::string_view> rest(args.begin() + 1, args.end());
  if (args[0] == "--list" && rest.empty()) {
    for (const synth::Recipe& recipe : synth::Recipes()) std::cout << recipe.name << "\n";
    return 0;
  }
  if (args[0] == "--measure" && !rest.empty()) return MeasureFiles(rest);
  if (args[0] == "--out" && !rest.empty()) {
    return Write(std::string(rest[0]), std::vector<std::string_view>(rest.begin() + 1, rest.end()));
  }
  return Usage();
}
