// busgame: the game's entry point. `busgame --help` lists the options.

#include <iostream>

#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  const app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  if (parsed.exitCode) {
    (parsed.messageIsError ? std::cerr : std::cout) << parsed.message;
    return *parsed.exitCode;
  }
  return app::RunApp(parsed.options, std::cout, std::cerr);
}
