// How the bus and the world's components find the level's parts: the object the level controller
// links as it wakes, and the first component there that serves what they ask for.

#include "game/core/LevelLink.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "support/TestEngine.h"

namespace {

// A need a subsystem could declare of the level.
class Need {
 public:
  virtual ~Need() = default;
  virtual int id() const = 0;
};

class Provider : public engine::Component, public Need {
 public:
  explicit Provider(int id) : id_(id) {}
  int id() const override { return id_; }

 private:
  int id_;
};

// Links its object as it wakes, the way the level controller does.
class LevelProbe : public engine::Component {
 public:
  void Awake() override { game::LevelLink::Attach(gameObject()); }
};

struct Levels {
  // A level object with a provider of `id` attached before its controller (0: none).
  engine::GameObject& Level(const std::string& name, int id) {
    engine::GameObject& level = te->world().CreateObject(name);
    if (id != 0) level.AddComponent<Provider>(id);
    level.AddComponent<LevelProbe>();
    return level;
  }
  int Found() {
    const Need* need = game::LevelLink::Find<Need>(te->world());
    return need != nullptr ? need->id() : 0;
  }
  testing_support::TestEngine te;
};

}  // namespace

TEST(LevelLink, FindsTheFirstPartOfTheLevelObjectThatServesTheNeed) {
  Levels s;
  s.te->world().CreateObject("Elsewhere").AddComponent<Provider>(3);  // not on the level: never found
  engine::GameObject& level = s.Level("Level", 1);
  Provider& later = level.AddComponent<Provider>(2);
  EXPECT_EQ(game::LevelLink::Object(s.te->world()), &level);
  EXPECT_EQ(s.Found(), 1);

  s.te->world().Destroy(*level.GetComponent<Provider>());
  s.te.Frames(1);
  EXPECT_EQ(s.Found(), later.id());
}

TEST(LevelLink, AnswersNothingWithoutALevelOrWithoutThePart) {
  Levels s;
  s.te->world().CreateObject("Elsewhere").AddComponent<Provider>(3);
  EXPECT_EQ(game::LevelLink::Object(s.te->world()), nullptr);
  EXPECT_EQ(s.Found(), 0) << "no level";

  engine::GameObject& level = s.Level("Level", 0);
  EXPECT_EQ(game::LevelLink::Object(s.te->world()), &level);
  EXPECT_EQ(s.Found(), 0) << "a level without the part";
}

TEST(LevelLink, TheFirstLevelKeepsTheLinkUntilItIsDestroyed) {
  Levels s;
  engine::GameObject& first = s.Level("First", 1);
  s.Level("Second", 2);
  EXPECT_EQ(s.Found(), 1) << "a second controller in the scene does not take over";

  // A reloaded scene: the old level goes before the new one wakes.
  s.te->world().Destroy(first);
  s.te.Frames(1);
  EXPECT_EQ(game::LevelLink::Object(s.te->world()), nullptr);
  s.Level("Reloaded", 4);
  EXPECT_EQ(s.Found(), 4);
}

TEST(LevelLink, ALevelOfAnotherWorldIsNeverSeen) {
  Levels a;
  a.Level("LevelA", 1);
  Levels b;
  EXPECT_EQ(b.Found(), 0) << "the other engine's level";
  b.Level("LevelB", 2);
  EXPECT_EQ(b.Found(), 2);
  EXPECT_EQ(a.Found(), 1) << "each world keeps its own level";
}
