/*
 * Drives coroutines from three points in the frame. Start takes over a routine's handle and runs
 * it to its first wait; Arm then notes what it waits for, and the phase calls go through
 * ResumeDue, which asks Due about each entry. Ending has two steps: Kill marks an entry stopped
 * and destroys its coroutine, and Compact later drops the entry from the list. The running flag
 * and depth_ hold both steps back while a coroutine is still executing.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr double kSlack = 1e-6;  // see CallScheduler
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  // Returns 0 for an empty routine; ids start at 1, so 0 names none. A routine that ends in its
  // first run still gets an id, but IsRunning is then false for it.
  if (!routine.valid()) return 0;
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = &owner;
  entry->ownerRef = Ref<Component>(owner);
  entry->handle = routine.Release();
  // The entry lives on the heap, so this reference holds even when the resumed routine starts
  // others and entries_ reallocates.
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  const RoutineId id = e.id;
  Resume(e);  // runs to its first wait, as the caller expects
  return id;
}

void RoutineScheduler::Resume(Entry& e) {
  // Destroying a coroutine while it runs is undefined, so a routine that stops itself is only
  // marked, then destroyed after resume returns.
  e.running = true;
  ++depth_;
  e.handle.resume();
  --depth_;
  e.running = false;
  bool ended = e.handle.done();
  if (auto error = e.handle.promise().exception) {
    e.handle.promise().exception = nullptr;
    ended = true;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& ex) {
      log_.Error(std::string("exception in a routine of '") + (e.ownerRef ? e.owner->gameObject().Path() : "?") +
                 "': " + ex.what());
    } catch (...) {
      log_.Error("unknown exception in a routine");
    }
  }
  if (ended || e.stopped) {
    Kill(e);
    return;
  }
  Arm(e);
}

void RoutineScheduler::Arm(Entry& e) {
  RoutineWait& wait = e.handle.promise().wait;
  e.kind = wait.kind;
  e.sinceFrame = time_.frameCount();
  if (wait.kind == RoutineWait::Kind::ScaledSeconds) e.resumeAt = time_.time() + wait.seconds;
  if (wait.kind == RoutineWait::Kind::RealSeconds) e.resumeAt = time_.unscaledTime() + wait.seconds;
}

void RoutineScheduler::Kill(Entry& e) {
  if (!e.stopped) ++finished_;
  e.stopped = true;
  if (e.running || !e.handle) return;  // destroyed once it suspends
  e.handle.destroy();
  e.handle = {};
}

bool RoutineScheduler::Due(const Entry& e, RoutineWait::Kind phase) const {
  using K = RoutineWait::Kind;
  if (e.stopped || e.running || !e.handle) return false;
  bool due = false;
  // No frame check here: a wait begun during Update can end in the same frame's end-of-frame
  // phase.
  if (phase == K::FixedStep || phase == K::EndOfFrame) {
    due = e.kind == phase;
  } else if (e.sinceFrame < time_.frameCount()) {  // after Update: only waits begun in an earlier frame
    switch (e.kind) {
      case K::NextFrame:
      case K::None: due = true; break;
      // A 1 s wait begun at 2.0 has resumeAt 3.0; at 2.9999995 the slack gives 3.0000005, so it
      // ends in that frame.
      case K::ScaledSeconds: due = time_.time() + kSlack >= e.resumeAt; break;
      case K::RealSeconds: due = time_.unscaledTime() + kSlack >= e.resumeAt; break;
      case K::Until: due = true; break;  // the condition is asked below, once the owner is known to live
      default: break;
    }
  }
  if (!due || !e.ownerRef) return false;
  if (e.kind == K::Until) {
    const auto& condition = e.handle.promise().wait.condition;
    return !condition || condition();
  }
  return true;
}

void RoutineScheduler::ResumeDue(RoutineWait::Kind phase) {
  // Index loop: a resumed routine may start others, which run at once and wait their turn.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (Due(e, phase)) Resume(e);
  }
  // Erasing is put off while a routine is on the stack, since Resume still uses its entry after
  // the coroutine returns.
  if (depth_ == 0 && finished_ > 0) Compact();
}

void RoutineScheduler::ResumeAfterFixedStep() { ResumeDue(RoutineWait::Kind::FixedStep); }
void RoutineScheduler::ResumeAfterUpdate() { ResumeDue(RoutineWait::Kind::NextFrame); }
void RoutineScheduler::ResumeAtEndOfFrame() { ResumeDue(RoutineWait::Kind::EndOfFrame); }

void RoutineScheduler::Compact() {
  finished_ = 0;
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
    if (!e->ownerRef && e->handle && !e->running) {  // owner gone without a stop
      e->handle.destroy();
      e->handle = {};
      e->stopped = true;
    }
    const bool gone = e->stopped && !e->handle;
    return gone;
  });
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->id == id && !e->stopped) Kill(*e);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner && !e->stopped) Kill(*e);
}

// ownerRef is tested before the raw owner pointer is followed, because that pointer dangles once
// the component is gone.
void RoutineScheduler::StopAll(const GameObject& object) {
  for (auto& e : entries_)
    if (!e->stopped && e->ownerRef && &e->owner->gameObject() == &object) Kill(*e);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (const auto& e : entries_)
    if (e->id == id) return !e->stopped;
  return false;
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

}  // namespace engine
