#pragma once
// Keeps the running routines and resumes each one when what it waits for has come.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {

class Component;
class GameObject;
class Log;
class Time;

class RoutineScheduler {
 public:
  RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine to its first wait and keeps it if it did not finish. Returns its id.
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  void StopAll(const GameObject& object);
  bool IsRunning(RoutineId id) const;
  size_t count() const;

  // Phases of the frame (docs/update-order.md).
  void ResumeAfterFixedStep();
  void ResumeAfterUpdate();
  void ResumeAtEndOfFrame();

 private:
  struct Entry {
    RoutineId id = 0;
    Component* owner = nullptr;
    Ref<Component> ownerRef;
    Routine::Handle handle;
    RoutineWait::Kind kind = RoutineWait::Kind::None;
    double resumeAt = 0.0;        // scaled or real time, by kind
    std::int64_t sinceFrame = 0;  // frame in which it suspended
    bool stopped = false;
    bool running = false;
  };
  // Resumes one entry and records its next wait; false when it finished or was stopped.
  void Resume(Entry& entry);
  void Arm(Entry& entry);
  bool Due(const Entry& entry, RoutineWait::Kind phase) const;
  void ResumeDue(RoutineWait::Kind phase);
  void Compact();
  void Kill(Entry& entry);

  const Time& time_;
  Log& log_;
  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId nextId_ = 1;
  int depth_ = 0;
  size_t finished_ = 0;  // stopped since the last compaction
};

}  // namespace engine
