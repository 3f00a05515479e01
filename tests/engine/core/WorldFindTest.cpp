/*
 * Checks the world's lookups by type, tag and path, and the active-in-hierarchy flag that decides
 * which objects some of them skip. Each test changes the scene through creation, retagging,
 * reparenting, activation, destruction or copying, then compares the results with the exact
 * expected list, order included. Much of it is aimed at stored state going stale: types are asked
 * for both before and after a scene is built, and the flag is compared with a fresh walk up the
 * parents. Destruction takes effect at the end of a frame, so tests run one before expecting an
 * object to be gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// The label tells one instance from another in the results, and a copy made by Instantiate is
// expected to carry the same label.
struct Probe : Component {
  explicit Probe(std::string l = "") : label(std::move(l)) {}
  std::string label;
};
// The virtual destructor makes the type polymorphic, which dynamic_cast needs to get from a Marked
// pointer to the Probe part of the same object.
struct Marked {
  virtual ~Marked() = default;
};
// Found as a Probe, and as Marked (a type that is not a component).
struct MarkedProbe : Probe, Marked {
  using Probe::Probe;
};
// Takes up a place on an object without ever matching a search for Probe or Marked.
struct Other : Component {};

// Turns found components into labels, keeping their order. T may be Marked, which is unrelated to
// Probe, so the cast goes sideways through the complete object; each component found must really
// be a Probe, or the null result would be dereferenced.
template <class T>
std::vector<std::string> Labels(const std::vector<T*>& found) {
  std::vector<std::string> labels;
  for (const T* t : found) labels.push_back(dynamic_cast<const Probe*>(t)->label);
  return labels;
}

// Gives "none" when nothing is found, so the caller can compare strings without a null check. No
// probe in these tests uses that label.
template <class T>
std::string FirstLabel(World& world, bool includeInactive) {
  const T* t = world.FindObjectOfType<T>(includeInactive);
  return t ? dynamic_cast<const Probe*>(t)->label : "none";
}

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (const GameObject* o : objects) names.push_back(o->name());
  return names;
}

// What activeInHierarchy means: this object and every ancestor active, and not destroyed.
bool ActiveByWalk(const GameObject& o) {
  // Recomputes the answer from each object's own switch on every call, so it can't go stale and
  // serves as the reference for the kept flag.
  for (const Transform* t = &o.transform(); t != nullptr; t = t->parent())
    if (!t->gameObject().activeSelf()) return false;
  // Only the object's own destroyed state is asked, not its ancestors', so destroying a parent has
  // to mark the children as well.
  return !o.IsDestroyed();
}

// One scene and the labels it should yield. The three lists differ where the scene has inactive
// objects or probes that are not Marked.
struct FindCase {
  const char* name;
  std::function<void(testing_support::TestEngine&)> build;
  std::vector<std::string> active;  // FindObjectsOfType<Probe>()
  std::vector<std::string> all;     // FindObjectsOfType<Probe>(true)
  std::vector<std::string> marked;  // FindObjectsOfType<Marked>(true)
};

}  // namespace

// The finds by type list in scene order (objects by creation, then components by attach order)
// and treat disabled, inactive, destroyed and destroy-pending components as they always did,
// whether the type was asked for before the scene was built or only afterwards.
TEST(WorldFind, ByTypeKeepsSceneOrderAndSkipsWhatIsGone) {
  const std::vector<FindCase> cases = {
      {"creation order",
       [](auto& e) {
         // Inside a generic lambda the type of e is dependent, so AddComponent needs the template
         // keyword when reached through e, but not through a plain GameObject reference.
         for (const char* n : {"a", "b", "c"}) e->world().CreateObject(n).template AddComponent<Probe>(n);
       },
       {"a", "b", "c"},
       {"a", "b", "c"},
       {}},
      {"a component added later to an earlier object lists at its object",
       [](auto& e) {
         GameObject& a = e->world().CreateObject("A");
         e->world().CreateObject("B").template AddComponent<Probe>("b");
         a.AddComponent<Other>();
         // This probe is created after "b" yet must be listed before it, because its object is
         // older; a list kept in order of attachment would fail here.
         a.AddComponent<Probe>("a");
       },
       {"a", "b"},
       {"a", "b"},
       {}},
      {"two on one object in attach order, derived types included",
       [](auto& e) {
         GameObject& a = e->world().CreateObject("A");
         // A MarkedProbe counts as a Probe too, so it appears in all three lists, while the plain
         // Probe next to it is missing from the last.
         a.AddComponent<MarkedProbe>("a1");
         a.AddComponent<Probe>("a2");
         e->world().CreateObject("B").template AddComponent<MarkedProbe>("b");
       },
       {"a1", "a2", "b"},
       {"a1", "a2", "b"},
       {"a1", "b"}},
      {"disabled components are found",
       [](auto& e) { e->world().CreateObject("A").template AddComponent<Probe>("a").SetEnabled(false); },
       {"a"},
       {"a"},
       {}},
      {"inactive objects and their children only with includeInactive",
       [](auto& e) {
         GameObject& p = e->world().CreateObject("P");
         p.AddComponent<Probe>("p");
         e->world().CreateObject("C", &p.transform()).template AddComponent<MarkedProbe>("c");
         e->world().CreateObject("D").template AddComponent<Probe>("d");
         // Only the parent is switched off. "c" drops out of the active list through its parent,
         // not through a switch of its own.
         p.SetActive(false);
       },
       {"d"},
       {"p", "c", "d"},
       {"c"}},
      {"destroyed at the end of the frame, still found while pending",
       [](auto& e) {
         GameObject& a = e->world().CreateObject("A");
         Probe& gone = a.AddComponent<Probe>("gone");
         a.AddComponent<Probe>("kept");
         GameObject& b = e->world().CreateObject("B");
         b.AddComponent<MarkedProbe>("b");
         e->world().CreateObject("C").template AddComponent<Probe>("pending");
         // Destroys one component and leaves its object, so "kept" on the same object must
         // survive; the next line destroys a whole object.
         e->world().Destroy(gone);
         e->world().Destroy(b);
         e.Frames(1);
         // Requested after the frame has ended, so it is still pending when the lists are checked
         // and "pending" is expected in them.
         e->world().Destroy(*e->world().Find("C"));
       },
       {"kept", "pending"},
       {"kept", "pending"},
       {}},
      {"a copy lists after the originals, inactive copy of an inactive original",
       [](auto& e) {
         // The types are registered before Instantiate has to copy components of them.
         e->registry().template Add<Probe>("Probe");
         e->registry().template Add<MarkedProbe>("MarkedProbe");
         GameObject& a = e->world().CreateObject("A");
         a.AddComponent<Probe>("a");
         GameObject& h = e->world().CreateObject("H");
         h.AddComponent<MarkedProbe>("h");
         // The copy of an inactive object is inactive as well, so "h" is absent from the active
         // list and appears twice in the full one.
         h.SetActive(false);
         e->world().CreateObject("Z").template AddComponent<Probe>("z");
         e->world().Instantiate(a);
         e->world().Instantiate(h);
       },
       {"a", "z", "a"},
       {"a", "h", "z", "a", "h"},
       {"h", "h"}},
  };
  // Runs every scene twice, in a new engine each time. Asking first, while there are no matches,
  // would expose a lookup that remembers its empty answer and misses components added later.
  for (const bool askedFirst : {true, false}) {
    for (const FindCase& c : cases) {
      testing_support::TestEngine e;
      const std::string name = std::string(c.name) + (askedFirst ? ", asked before the build" : "");
      if (askedFirst) {
        EXPECT_TRUE(e->world().FindObjectsOfType<Probe>(true).empty()) << name;
        EXPECT_TRUE(e->world().FindObjectsOfType<Marked>(true).empty()) << name;
      }
      c.build(e);
      EXPECT_EQ(Labels(e->world().FindObjectsOfType<Probe>()), c.active) << name;
      EXPECT_EQ(Labels(e->world().FindObjectsOfType<Probe>(true)), c.all) << name;
      EXPECT_EQ(Labels(e->world().FindObjectsOfType<Marked>(true)), c.marked) << name;
      // The single find has to agree with the front of the matching list, or find nothing when
      // that list is empty.
      EXPECT_EQ(FirstLabel<Probe>(e->world(), false), c.active.empty() ? "none" : c.active.front()) << name;
      EXPECT_EQ(FirstLabel<Probe>(e->world(), true), c.all.empty() ? "none" : c.all.front()) << name;
    }
  }
}

TEST(WorldFind, AFailedBuildLeavesNothingBehindInTheFinds) {
  testing_support::TestEngine e;
  World& world = e->world();
  world.CreateObject("Kept").AddComponent<Probe>("kept");
  // Asks for the type before the failed build, so the later check also covers anything the lookup
  // remembers from this first search.
  ASSERT_EQ(world.FindObjectsOfType<Probe>(true).size(), 1u);
  // The object count serves as the mark: objects made from here on, Half and Inner, are the ones
  // to be discarded.
  const size_t mark = world.objectCount();
  GameObject& half = world.CreateObject("Half");
  half.SetActive(false);
  half.AddComponent<Probe>("half");
  world.CreateObject("Inner", &half.transform()).AddComponent<Probe>("inner");
  // No frame runs after this, so the discarded objects must be out of the finds at once, unlike
  // those given to Destroy.
  world.DiscardObjectsSince(mark);
  EXPECT_EQ(Labels(world.FindObjectsOfType<Probe>(true)), (std::vector<std::string>{"kept"}));
  EXPECT_EQ(world.FindByPath("Half"), nullptr);
  // Counts through the default tag, which only "Kept" should still be holding.
  EXPECT_TRUE(world.FindGameObjectsWithTag("Untagged").size() == 1u);
}

// The activation in the hierarchy is a kept flag: every way of changing it keeps it equal to
// the walk up the parents.
TEST(WorldFind, ActiveInHierarchyFollowsEveryActivationChange) {
  // The change gets a chain of parent, child and grandchild plus a separate root; the flags are
  // what the chain should report afterwards.
  struct Case {
    const char* name;
    std::function<void(World&, GameObject& p, GameObject& c, GameObject& g, GameObject& other)> change;
    bool parent, child, grandchild;
  };
  const std::vector<Case> cases = {
      {"as made", [](auto&, auto&, auto&, auto&, auto&) {}, true, true, true},
      {"parent deactivated", [](auto&, auto& p, auto&, auto&, auto&) { p.SetActive(false); }, false, false, false},
      {"parent reactivated",
       [](auto&, auto& p, auto&, auto&, auto&) {
         p.SetActive(false);
         p.SetActive(true);
       },
       true, true, true},
      {"child inactive itself stays so when the parent comes back",
       [](auto&, auto& p, auto& c, auto&, auto&) {
         p.SetActive(false);
         // Switched off while already inactive through its parent: the child's own switch has to
         // be remembered, or the parent's return would wake it.
         c.SetActive(false);
         p.SetActive(true);
       },
       true, false, false},
      {"child moved under an inactive object",
       [](auto&, auto&, auto& c, auto&, auto& other) {
         other.SetActive(false);
         c.transform().SetParent(&other.transform());
       },
       true, false, false},
      {"child moved out from under an inactive parent",
       [](auto&, auto& p, auto& c, auto&, auto&) {
         p.SetActive(false);
         // A null parent makes the child a root, so nothing above it is inactive any more and it
         // becomes active without a SetActive call.
         c.transform().SetParent(nullptr);
       },
       false, true, true},
      {"inactive holder of the moved child reactivated",
       [](auto&, auto&, auto& c, auto&, auto& other) {
         other.SetActive(false);
         c.transform().SetParent(&other.transform());
         // The activation has to reach the child through its new parent, and the grandchild below
         // it, not just objects created there.
         other.SetActive(true);
       },
       true, true, true},
      {"grandchild moved to an active root while its parent is off",
       [](auto&, auto&, auto& c, auto& g, auto& other) {
         c.SetActive(false);
         // The grandchild's own switch was never turned off, so leaving the inactive child is
         // enough to make it active again.
         g.transform().SetParent(&other.transform());
       },
       true, false, true},
      {"parent destroyed", [](auto& w, auto& p, auto&, auto&, auto&) { w.Destroy(p); }, false, false, false},
  };
  for (const Case& k : cases) {
    testing_support::TestEngine e;
    World& w = e->world();
    GameObject& p = w.CreateObject("P");
    GameObject& c = w.CreateObject("C", &p.transform());
    GameObject& g = w.CreateObject("G", &c.transform());
    GameObject& other = w.CreateObject("Other");
    k.change(w, p, c, g, other);
    e.Frames(1);
    EXPECT_EQ(p.activeInHierarchy(), k.parent) << k.name;
    EXPECT_EQ(c.activeInHierarchy(), k.child) << k.name;
    EXPECT_EQ(g.activeInHierarchy(), k.grandchild) << k.name;
    // Includes the separate root, for which the cases state no expectation of their own.
    for (GameObject* o : {&p, &c, &g, &other}) EXPECT_EQ(o->activeInHierarchy(), ActiveByWalk(*o)) << k.name;
  }
}

TEST(WorldFind, ByTagInSceneOrderAfterRetagging) {
  testing_support::TestEngine e;
  World& w = e->world();
  GameObject& a = w.CreateObject("A");
  GameObject& b = w.CreateObject("B");
  GameObject& c = w.CreateObject("C", &b.transform());
  GameObject& d = w.CreateObject("D");
  // Tagged in reverse order of creation, so a list kept in tagging order would come out as D, C,
  // B.
  for (GameObject* o : {&d, &c, &b}) o->SetTag("Bus");
  EXPECT_EQ(Names(w.FindGameObjectsWithTag("Bus")), (std::vector<std::string>{"B", "C", "D"}));
  a.SetTag("Bus");  // made first, tagged last: still first
  EXPECT_EQ(Names(w.FindGameObjectsWithTag("Bus")), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(w.FindWithTag("Bus"), &a);
  a.SetTag("Untagged");
  b.SetActive(false);  // and its child with it
  // B is off itself and C through its parent, although both keep the tag, which leaves D.
  EXPECT_EQ(Names(w.FindGameObjectsWithTag("Bus")), (std::vector<std::string>{"D"}));
  EXPECT_EQ(Names(w.FindGameObjectsWithTag("Untagged")), (std::vector<std::string>{"A"}));
  w.Destroy(d);
  e.Frames(1);
  // D is gone and the remaining two are inactive, so the tag has holders but no match.
  EXPECT_EQ(w.FindWithTag("Bus"), nullptr);
  b.SetActive(true);
  // Reactivating B brings back both, in their old places, without tagging them again.
  EXPECT_EQ(Names(w.FindGameObjectsWithTag("Bus")), (std::vector<std::string>{"B", "C"}));
  GameObject& copy = w.Instantiate(b);
  EXPECT_EQ(copy.tag(), "Bus");
  // Copies are listed after the originals and inherit the tag. Only the root of the copy gets the
  // "(Clone)" suffix; its child keeps the plain name.
  EXPECT_EQ(Names(w.FindGameObjectsWithTag("Bus")), (std::vector<std::string>{"B", "C", "B(Clone)", "C"}));
}

TEST(WorldFind, ByPathFollowsRenamesAndReparenting) {
  testing_support::TestEngine e;
  World& w = e->world();
  GameObject& first = w.CreateObject("Canvas");
  GameObject& second = w.CreateObject("Canvas");
  GameObject& button = w.CreateObject("Button", &second.transform());
  GameObject& loose = w.CreateObject("Loose");
  // The first root of the name that has the rest of the path wins.
  EXPECT_EQ(w.FindByPath("Canvas"), &first);
  // The first Canvas has no Button, so the search must go on to the second root of that name
  // instead of giving up.
  EXPECT_EQ(w.FindByPath("Canvas/Button"), &button);
  EXPECT_EQ(w.FindByPath("/Canvas/Button"), &button);
  loose.transform().SetParent(&first.transform());
  // A path starts at a root, so once the object has a parent its bare name no longer matches.
  EXPECT_EQ(w.FindByPath("Loose"), nullptr);
  EXPECT_EQ(w.FindByPath("Canvas/Loose"), &loose);
  button.transform().SetParent(nullptr);
  EXPECT_EQ(w.FindByPath("Canvas/Button"), nullptr);
  EXPECT_EQ(w.FindByPath("Button"), &button);
  first.SetName("Menu");
  // With the first root renamed, the name now leads to the second, and the renamed root's child is
  // reached through the new name.
  EXPECT_EQ(w.FindByPath("Canvas"), &second);
  EXPECT_EQ(w.FindByPath("Menu/Loose"), &loose);
  w.Destroy(second);
  e.Frames(1);
  // One root of this name was renamed and the other destroyed, so none is left to match.
  EXPECT_EQ(w.FindByPath("Canvas"), nullptr);
  GameObject& copy = w.Instantiate(first);
  // The copied child is found under the copy's new root name, not confused with the original below
  // "Menu".
  EXPECT_EQ(w.FindByPath("Menu(Clone)/Loose"), &copy.transform().GetChild(0).gameObject());
}
