#pragma once
// Scheduled calls: an operation called after a delay in scaled game time.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class Time;

class CallScheduler {
 public:
  explicit CallScheduler(const Time& time) : time_(time) {}

  // `owner` may be null for engine-owned calls (a delayed Destroy); a call whose owner has been
  // destroyed is dropped.
  void Schedule(Component* owner, double seconds, std::function<void()> call);
  void CancelAll(const Component& owner);
  // Runs, in due-time order (ties in scheduling order), every call that has come due.
  void RunDue();
  size_t pending() const { return calls_.size(); }

 private:
  struct Call {
    double at;
    std::uint64_t order;
    bool owned;
    Ref<Component> owner;
    std::function<void()> call;
  };
  const Time& time_;
  std::vector<Call> calls_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
