#pragma once
// What the bus asks of the level as its passengers take their seats: how many board, what kind of
// level it is, and what to do once everyone sits. The level controller provides it
// (game/core/LevelLink.h).

#include <string>

namespace game {

class SeatingLevel {
 public:
  virtual ~SeatingLevel() = default;
  // Passengers of the front door's boarding list: everyone sits once that many seats are taken.
  virtual int boardingCount() const = 0;
  // A courtesy level: the doors close by themselves at each stop.
  virtual bool courtesyLevel() const = 0;
  // The bus is in a mission's final cut-scene area, where no passenger list shows.
  virtual bool inMissionCutScene() const = 0;
  // Closes the doors 5 s (game time) later if they are still open.
  virtual void AutomaticDoorClose() = 0;
  // Shows the list of the stop's passengers.
  virtual void ShowPassengerList() = 0;
  // Shows `s` on the instruction panel; with `a`, closes it 3 s (game time) later.
  virtual void GiveInstruction(std::string s, bool a) = 0;
};

}  // namespace game
