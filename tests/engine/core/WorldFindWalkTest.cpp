#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using namespace engine;

// The world's finds read lists it keeps by type and by tag. Whatever happens to the scene, they
// must answer exactly as a walk over every object in the order it was made (then its components
// in attach order) would: the game's timelines depend on that order.

namespace {

struct Probe : Component {
  explicit Probe(std::string l = "") : label(std::move(l)) {}
  std::string label;
};
struct Tagged {
  virtual ~Tagged() = default;
};
struct TaggedProbe : Probe, Tagged {
  using Probe::Probe;
};
struct Bystander : Component {};

// Runs `during` from its Update, once: a change made while the world's frame pass walks its list.
struct DuringUpdate : Component {
  std::function<void()> during;
  void Update() override {
    if (!during) return;
    auto run = std::move(during);
    during = nullptr;
    run();
  }
};

// A scene the test knows object by object, in the order they were made.
struct Scene {
  testing_support::TestEngine e;
  std::vector<Ref<GameObject>> made;

  World& world() { return e->world(); }
  GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject& o = world().CreateObject(name, parent ? &parent->transform() : nullptr);
    made.emplace_back(o);
    return o;
  }
  GameObject& At(const std::string& name) {
    for (const Ref<GameObject>& r : made)
      if (r && r->name() == name) return *r.Get();
    throw std::runtime_error("no object " + name);
  }
};

bool ActiveByWalk(const GameObject& o) {
  if (o.IsDestroyed()) return false;
  for (const Transform* t = &o.transform(); t != nullptr; t = t->parent())
    if (!t->gameObject().activeSelf()) return false;
  return true;
}

// The oracle: every live object in the order it was made, each one's components in attach order.
template <class T>
std::vector<T*> WalkFind(const Scene& s, bool includeInactive) {
  std::vector<T*> found;
  for (const Ref<GameObject>& r : s.made) {
    const GameObject* o = r.Get();
    if (o == nullptr || (!includeInactive && !ActiveByWalk(*o))) continue;
    for (const auto& c : o->components())
      if (T* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyed()) found.push_back(t);
  }
  return found;
}

std::vector<GameObject*> WalkTagged(const Scene& s, const std::string& tag) {
  std::vector<GameObject*> found;
  for (const Ref<GameObject>& r : s.made)
    if (GameObject* o = r.Get(); o != nullptr && o->tag() == tag && ActiveByWalk(*o)) found.push_back(o);
  return found;
}

template <class T>
T* First(const std::vector<T*>& list) {
  return list.empty() ? nullptr : list.front();
}

// Every find against the walk, with the step's name in each failure.
void ExpectFindsAsTheWalk(Scene& s, const std::string& step) {
  World& w = s.world();
  for (const bool inactive : {false, true}) {
    const std::string name = step + (inactive ? " (inactive included)" : "");
    EXPECT_EQ(w.FindObjectsOfType<Probe>(inactive), WalkFind<Probe>(s, inactive)) << name;
    EXPECT_EQ(w.FindObjectsOfType<Tagged>(inactive), WalkFind<Tagged>(s, inactive)) << name;
    EXPECT_EQ(w.FindObjectsOfType<Bystander>(inactive), WalkFind<Bystander>(s, inactive)) << name;
    EXPECT_EQ(w.FindObjectOfType<Probe>(inactive), First(WalkFind<Probe>(s, inactive))) << name;
    EXPECT_EQ(w.FindObjectOfType<Tagged>(inactive), First(WalkFind<Tagged>(s, inactive))) << name;
  }
  for (const char* tag : {"Bus", "Untagged"}) {
    EXPECT_EQ(w.FindGameObjectsWithTag(tag), WalkTagged(s, tag)) << step << " tag " << tag;
    EXPECT_EQ(w.FindWithTag(tag), First(WalkTagged(s, tag))) << step << " tag " << tag;
  }
  for (const Ref<GameObject>& r : s.made) {
    if (const GameObject* o = r.Get()) {
      EXPECT_EQ(o->activeInHierarchy(), ActiveByWalk(*o)) << step << " " << o->name();
    }
  }
}

// A start every case shares: A, B (with child C), D; B and D tagged "Bus".
void Build(Scene& s) {
  GameObject& a = s.Make("A");
  a.AddComponent<Probe>("a1");
  a.AddComponent<Bystander>();
  GameObject& b = s.Make("B");
  b.SetTag("Bus");
  b.AddComponent<TaggedProbe>("b1");
  GameObject& c = s.Make("C", &b);
  c.AddComponent<Probe>("c1");
  GameObject& d = s.Make("D");
  d.SetTag("Bus");
  d.AddComponent<Probe>("d1");
  d.AddComponent<TaggedProbe>("d2");
}

struct Step {
  const char* name;
  std::function<void(Scene&)> change;
};

}  // namespace

TEST(WorldFindWalk, EveryFindAnswersAsASceneWalkThroughEachChange) {
  const std::vector<std::vector<Step>> cases = {
      {{"add to an earlier object",
        [](Scene& s) {
          s.At("A").AddComponent<TaggedProbe>("a2");
          s.At("C").AddComponent<Bystander>();
        }},
       {"add to a new object", [](Scene& s) { s.Make("E").AddComponent<Probe>("e1"); }},
       {"add under an inactive parent",
        [](Scene& s) {
          s.At("B").SetActive(false);
          s.Make("F", &s.At("B")).AddComponent<Probe>("f1");
        }}},
      {{"remove a component", [](Scene& s) { s.world().Destroy(*s.At("D").GetComponent<TaggedProbe>()); }},
       {"after its frame", [](Scene& s) { s.e.Frames(1); }},
       {"remove the first of a type", [](Scene& s) { s.world().Destroy(*s.At("A").GetComponent<Probe>()); }},
       {"after that frame", [](Scene& s) { s.e.Frames(1); }}},
      {{"disable", [](Scene& s) { s.At("A").GetComponent<Probe>()->SetEnabled(false); }},
       {"enable again", [](Scene& s) { s.At("A").GetComponent<Probe>()->SetEnabled(true); }}},
      {{"deactivate a parent", [](Scene& s) { s.At("B").SetActive(false); }},
       {"deactivate its child too", [](Scene& s) { s.At("C").SetActive(false); }},
       {"reactivate the parent only", [](Scene& s) { s.At("B").SetActive(true); }},
       {"reactivate the child", [](Scene& s) { s.At("C").SetActive(true); }},
       {"retag while inactive",
        [](Scene& s) {
          s.At("D").SetActive(false);
          s.At("D").SetTag("Untagged");
          s.At("A").SetTag("Bus");
        }}},
      {{"re-parent under an inactive parent",
        [](Scene& s) {
          s.At("D").SetActive(false);
          s.At("A").transform().SetParent(&s.At("D").transform());
        }},
       {"re-parent a made-later object above an earlier one",
        [](Scene& s) {
          s.At("C").transform().SetParent(nullptr);
          s.At("B").transform().SetParent(&s.At("C").transform());
        }},
       {"the inactive holder comes back", [](Scene& s) { s.At("D").SetActive(true); }},
       {"out from under it again", [](Scene& s) { s.At("A").transform().SetParent(nullptr); }}},
      {{"destroy an object with its child", [](Scene& s) { s.world().Destroy(s.At("B")); }},
       {"at the end of the frame", [](Scene& s) { s.e.Frames(1); }},
       {"destroy the rest in one frame",
        [](Scene& s) {
          s.world().Destroy(s.At("A"));
          s.world().Destroy(s.At("D"));
          s.e.Frames(1);
        }},
       {"a new object in the emptied world", [](Scene& s) { s.Make("G").AddComponent<TaggedProbe>("g1"); }}},
      {{"added while the frame walks its components",
        [](Scene& s) {
          auto& runner = s.Make("Runner").AddComponent<DuringUpdate>();
          runner.during = [&s] {
            s.At("A").AddComponent<Probe>("a-late");
            s.Make("H").AddComponent<TaggedProbe>("h1");
            // Asked again in the same pass: the new ones are there already.
            EXPECT_EQ(s.world().FindObjectsOfType<Probe>(), WalkFind<Probe>(s, false)) << "inside the pass";
            s.world().Destroy(*s.At("D").GetComponent<Probe>());
            s.At("B").SetActive(false);
          };
          s.e.Frames(1);
        }},
       {"a frame later", [](Scene& s) { s.e.Frames(1); }}},
  };
  for (const bool askedFirst : {true, false}) {
    for (const std::vector<Step>& steps : cases) {
      Scene s;
      // The lists are made on the first find of a type: before the scene, or only afterwards.
      if (askedFirst) ExpectFindsAsTheWalk(s, "empty");
      Build(s);
      ExpectFindsAsTheWalk(s, std::string("built, then ") + steps.front().name);
      for (const Step& step : steps) {
        step.change(s);
        ExpectFindsAsTheWalk(s, std::string(step.name) + (askedFirst ? ", asked first" : ""));
      }
    }
  }
}
