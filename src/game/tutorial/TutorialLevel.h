#pragma once
// What the guided tutorial asks of the level: which level of which mode is being played, so that
// the steering-wheel lesson only runs in the first courtesy level. The level controller provides
// it (game/core/LevelLink.h); without a level the lesson never advances by the wheel.

#include <string>

namespace game {

class TutorialLevel {
 public:
  virtual ~TutorialLevel() = default;
  // The level controller's currentLevel: the record's level as the level started, from 0.
  virtual int tutorialLevelIndex() const = 0;
  // The progress record's currentMode ("Jungle" for the courtesy levels).
  virtual std::string tutorialMode() const = 0;
};

}  // namespace game
