#pragma once
// The race's finish table as the racers fill it: the player's bus and each computer racer enter
// their name and picture in the next row as they cross the line, and the table counts them in
// finish order. It also holds the profile pictures the racers show. The level controller provides
// it (game/core/LevelLink.h).

#include <memory>

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// One row of the finish table; a part the table lacks is nullptr.
struct FinishRow {
  engine::Text* name = nullptr;
  engine::Image* avatar = nullptr;
};

class RaceFinishTable {
 public:
  virtual ~RaceFinishTable() = default;
  // The next finisher's row, counted as taken: a finish past the table's rows still counts, with
  // an empty row.
  virtual FinishRow TakeFinishRow() = 0;
  // Profile picture `id`, or nullptr when the level has no such picture.
  virtual std::shared_ptr<engine::Sprite> Avatar(int id) const = 0;
};

}  // namespace game
