/*
 * Works out which clip events a step of play has passed and delivers them. FireClipEvents lays the
 * loops end to end on one growing time line and hands each event inside the step to
 * SendAnimationEvent, which calls the named operation on the receiver's components first and runs
 * the wired calls after that. A step that goes backwards fires nothing.
 */
#include "engine/animation/AnimationEvents.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// A long frame (or a very short looping clip) can pass many loops at once; past this many the
// rest of the loops' events are dropped rather than stalling the frame.
constexpr double kMaxLoopsPerStep = 64.0;

void CallByName(const AnimationEvent& event, GameObject& receiver) {
  Engine& engine = receiver.world().engine();
  const Registry& registry = engine.registry();
  // Copy: a receiver may add or remove components.
  const auto components = receiver.components();
  // Counts calls that end in an error too, so the warning below is kept for events that no live
  // component offers.
  int received = 0;
  for (const auto& component : components) {
    if (component->IsDestroyed()) continue;
    const TypeInfo* info = registry.Find(*component);
    if (info == nullptr || info->FindOperation(event.function) == nullptr) continue;
    ++received;
    const std::string error = registry.Call(*component, event.function, event.args, FieldContext{&engine});
    if (!error.empty()) engine.log().Error("animation event on '" + receiver.Path() + "': " + error);
  }
  if (received == 0)
    engine.log().Warning("animation event '" + event.function + "' on '" + receiver.Path() + "' has no receiver");
}

void RunWiredCalls(const AnimationEvent& event, GameObject& receiver) {
  // Targets are filled in on a copy, because the clip may be shared: a target found for one
  // receiver must not be used for another.
  ActionList actions = event.actions;
  for (PersistentCall& call : actions.persistent()) {
    if (call.target) continue;
    if (call.targetPath.empty()) {
      call.target = &receiver;
    } else if (Transform* child = receiver.transform().Find(call.targetPath)) {
      call.target = &child->gameObject();
    } else {
      call.target = receiver.world().FindByPath(call.targetPath);
    }
  }
  actions.Invoke(receiver.world().engine());
}

}  // namespace

void SendAnimationEvent(const AnimationEvent& event, GameObject& receiver) {
  if (!event.function.empty()) CallByName(event, receiver);
  if (event.actions.size() > 0) RunWiredCalls(event, receiver);
}

void FireClipEvents(const AnimationClip& clip, double from, double to, bool includeFrom, bool loop,
                    GameObject& receiver, const std::function<bool()>& keepGoing) {
  if (clip.events.empty() || to < from) return;
  const double length = clip.length;
  // Sorts indices and leaves the clip untouched; `events` is public, so its order is not taken for
  // granted.
  std::vector<size_t> order(clip.events.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return clip.events[a].time < clip.events[b].time; });
  double firstLoop = 0.0;
  double lastLoop = 0.0;
  if (loop && length > 0.0) {
    // With length 2, a step from 1.8 to 2.6 covers loops 0 and 1, so an event at 0.5 is met at
    // 2.5.
    firstLoop = std::floor(from / length);
    lastLoop = std::min(std::floor(to / length), firstLoop + kMaxLoopsPerStep);
  }
  for (double k = firstLoop; k <= lastLoop; k += 1.0) {
    for (size_t i : order) {
      const AnimationEvent& event = clip.events[i];
      if (event.time < 0.0f || (length > 0.0 && event.time > length)) continue;
      const double at = k * length + event.time;
      // Leaving out `from` keeps an event that lies exactly where two steps meet from firing
      // twice: the earlier step has already fired it as its `to`.
      const bool after = at > from || (includeFrom && at >= from);
      if (!after || at > to) continue;
      SendAnimationEvent(event, receiver);
      if (!keepGoing()) return;
    }
  }
}

}  // namespace engine
