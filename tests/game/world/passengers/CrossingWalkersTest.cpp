// Children and animals crossing in front of the held bus: they walk their route once, then go.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "game/GameLibrary.h"
#include "game/world/passengers/AnimalAi.h"
#include "game/world/passengers/KidsAi.h"
#include "support/TestEngine.h"

namespace {

// Puts a child and an animal through the same crossing checks in a started game, then tests what
// is particular to each. The shared tests reach both through a table of factories, which return
// pointers into the component. Each test builds a fresh world, places the walker, fills its route
// and then sets active; from there the walker moves as frames are run.
constexpr float kFrame = 1.0f / 60.0f;

// The game starts in the constructor body, when te is already built, and stops in the destructor
// body, before te is destroyed, so both calls see a live engine.
struct WalkerWorld {
  WalkerWorld() { game::StartGame(*te); }
  ~WalkerWorld() { game::StopGame(*te); }
  engine::World& world() { return te->world(); }

  // The order of the points is the walking order. The route refers to objects in this world, so
  // build it from the same WalkerWorld as the walker that follows it.
  game::CrossingWalk::Route Route(const std::vector<glm::vec3>& points) {
    game::CrossingWalk::Route route;
    for (const glm::vec3& at : points) {
      engine::GameObject& point = world().CreateObject("Point");
      point.transform().SetPosition(at);
      route.emplace_back(&point);
    }
    return route;
  }
  // A child with an animator holding the bool "Walk".
  game::KidsAi& Kid(glm::vec3 at) {
    engine::GameObject& object = world().CreateObject("Kid");
    object.transform().SetPosition(at);
    auto& animator = object.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Kid";
    controller->AddParameter("Walk", engine::AnimatorParameterType::Bool);
    // There is one state and no transition, so tests read the Walk parameter itself, not a change
    // of state.
    controller->AddState("Stand");
    controller->defaultState = "Stand";
    animator.controller = controller;
    auto& kid = object.AddComponent<game::KidsAi>();
    kid.anim = &animator;
    return kid;
  }
  // An animal with the clips "Idle" and "Walk".
  game::AnimalAi& Animal(glm::vec3 at, bool camel) {
    engine::GameObject& object = world().CreateObject("Animal");
    object.transform().SetPosition(at);
    auto& animation = object.AddComponent<engine::Animation>();
    // With automatic play off, a clip found playing was started by the animal and not by the
    // component.
    animation.playAutomatically = false;
    for (const char* name : {"Idle", "Walk"}) {
      auto clip = std::make_shared<engine::AnimationClip>();
      clip->name = name;
      clip->length = 1.0f;
      clip->loop = true;
      animation.clips.push_back(clip);
    }
    auto& animal = object.AddComponent<game::AnimalAi>();
    animal.anim = &animation;
    animal.camel = camel;
    return animal;
  }
  void Frames(int count) { te.Frames(count); }
  void RunFor(double seconds) { te->RunSeconds(seconds, kFrame); }

  testing_support::TestEngine te;
};

// What a test needs of either walker.
struct Walker {
  // These point into the live component, so they must not be read once the walker has been
  // removed.
  engine::GameObject* object;
  bool* active;
  int* currentWaypoint;
  game::CrossingWalk::Route* route;
  float* speed;
};

struct Kind {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  Walker (*make)(WalkerWorld&, glm::vec3);
};

const Kind kKinds[] = {
    {"child",
     [](WalkerWorld& w, glm::vec3 at) {
       game::KidsAi& kid = w.Kid(at);
       return Walker{&kid.gameObject(), &kid.active, &kid.currentWaypoint, &kid.route, &kid.speed};
     }},
    {"animal",
     [](WalkerWorld& w, glm::vec3 at) {
       // The shared tests use an animal that is not a camel, the kind that starts no idle clip.
       game::AnimalAi& animal = w.Animal(at, false);
       return Walker{&animal.gameObject(), &animal.active, &animal.currentWaypoint, &animal.route, &animal.speed};
     }},
};

}  // namespace

TEST(CrossingWalkers, AWalkerWithinHalfAMetreOfItsFirstPointTakesTheSecondWithoutMoving) {
  for (const Kind& kind : kKinds) {
    WalkerWorld w;
    Walker walker = kind.make(w, {0, 0, 0});
    *walker.route = w.Route({{0.4f, 0, 0}, {0.4f, 0, 5}});
    *walker.active = true;
    // The first point is 0.4 m away, inside the half-metre reach, so this frame only moves the
    // index from 0 to 1. The first step toward z = 5 comes in the next frame.
    w.Frames(1);
    EXPECT_EQ(*walker.currentWaypoint, 1) << kind.name;
    EXPECT_EQ(walker.object->transform().position(), glm::vec3(0, 0, 0)) << kind.name;
    w.Frames(1);
    EXPECT_GT(walker.object->transform().position().z, 0.0f) << kind.name << " walks toward the second point next";
  }
}

TEST(CrossingWalkers, AOnePointRouteIsWalkedAndTheWalkerGoesThreeSecondsLater) {
  for (const Kind& kind : kKinds) {
    WalkerWorld w;
    Walker walker = kind.make(w, {0, 0, 0});
    *walker.route = w.Route({{0, 0, 4}});
    *walker.speed = 2.0f;
    // Unlike the raw pointer in Walker, this reference turns false when the object is removed,
    // which the last check relies on.
    engine::Ref<engine::GameObject> object = walker.object;
    *walker.active = true;
    w.RunFor(0.5);
    EXPECT_NEAR(object->transform().position().z, 1.0f, 0.05f) << kind.name << " walks at its speed";
    EXPECT_GT(object->transform().forward().z, 0.9f) << kind.name << " faces where it walks";
    // 3.5 m at 2 m/s to within half a metre of the point.
    w.RunFor(1.3);
    // The walk needs 3.5 / 2 = 1.75 s and 0.5 + 1.3 = 1.8 s have run, so it has only just ended.
    ASSERT_FALSE(*walker.active) << kind.name;
    EXPECT_EQ(*walker.currentWaypoint, 0) << kind.name << " is back at the first point's index";
    // Removal is due at about 1.75 + 3 = 4.75 s. This brings the clock to 4.6 s, and the next run
    // brings it to 5.0 s.
    w.RunFor(2.8);
    EXPECT_TRUE(object) << kind.name << " stays a little";
    w.RunFor(0.4);
    EXPECT_FALSE(object) << kind.name << " is removed 3 s after the end";
  }
}

TEST(CrossingWalkers, AWalkerNotSwitchedOnStandsStill) {
  for (const Kind& kind : kKinds) {
    WalkerWorld w;
    Walker walker = kind.make(w, {0, 0, 0});
    *walker.route = w.Route({{0, 0, 4}});
    // The route is filled but active is left alone, which shows that a route by itself starts
    // nothing.
    w.RunFor(1.0);
    EXPECT_EQ(walker.object->transform().position(), glm::vec3(0, 0, 0)) << kind.name;
  }
}

TEST(CrossingWalkers, AChildKeepsItsWalkFlagAfterItStops) {
  WalkerWorld w;
  game::KidsAi& kid = w.Kid({0, 0, 0});
  kid.route = w.Route({{0, 0, 1}});
  engine::Ref<engine::Animator> anim = kid.anim;
  kid.active = true;
  w.Frames(1);
  EXPECT_TRUE(anim->GetBool("Walk"));
  w.RunFor(1.0);
  ASSERT_FALSE(kid.active);
  // About three seconds have run by the end of this, and removal comes 3 s after the walk ended,
  // so the animator is still there to be read.
  w.RunFor(2.0);
  EXPECT_TRUE(anim->GetBool("Walk")) << "nothing sets it back before the child goes";
}

TEST(CrossingWalkers, ACamelStandsInItsIdleClipUntilItWalks) {
  const struct {
    const char* name;
    bool camel;
    const char* before;  // the clip playing before it walks, "" for none
  } cases[] = {{"camel", true, "Idle"}, {"cow", false, ""}};
  for (const auto& c : cases) {
    WalkerWorld w;
    game::AnimalAi& animal = w.Animal({0, 0, 0}, c.camel);
    animal.route = w.Route({{0, 0, 5}});
    w.Frames(2);
    // Comparing two booleans covers both rows: the camel must be playing Idle, and the cow must
    // not.
    EXPECT_EQ(animal.anim->IsPlaying("Idle"), std::string(c.before) == "Idle") << c.name;
    EXPECT_FALSE(animal.anim->IsPlaying("Walk")) << c.name;
    animal.active = true;
    w.Frames(2);
    EXPECT_TRUE(animal.anim->IsPlaying("Walk")) << c.name;
    EXPECT_FALSE(animal.anim->IsPlaying("Idle")) << c.name << ": one clip plays at a time";
  }
}
