#pragma once
// The game's side of the engine: registers every game component with the engine's registry and
// connects the game's run-long services to the engine that runs it.

namespace engine {
class Engine;
class Registry;
}  // namespace engine

namespace game {

void RegisterGameComponents(engine::Registry& registry);

// A new game session on `engine`: a fresh default progress record, and the save system bound to
// the engine's data folder and log (reading the salt setting). Call once per engine, before the
// first scene loads; a later call for another engine rebinds to that one.
void StartGame(engine::Engine& engine);
// Unbinds the save system from `engine` (call before the engine goes), so that nothing writes
// through a folder or log that no longer exists.
void StopGame(engine::Engine& engine);

}  // namespace game
