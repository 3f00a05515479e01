#include "engine/routines/CallScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Waits are compared with a little slack so that a 3 s wait at 60 fps ends on frame 180, not 181,
// whatever the rounding of the summed frame times.
constexpr double kSlack = 1e-6;
}  // namespace

void CallScheduler::Schedule(Component* owner, double seconds, std::function<void()> call) {
  calls_.push_back(Call{time_.time() + std::max(0.0, seconds), nextOrder_++, owner != nullptr, Ref<Component>(owner),
                        std::move(call)});
}

void CallScheduler::CancelAll(const Component& owner) {
  std::erase_if(calls_, [&](const Call& c) { return c.owned && (c.owner.Get() == &owner || !c.owner); });
}

void CallScheduler::RunDue() {
  const double now = time_.time() + kSlack;
  std::vector<Call> due;
  for (auto it = calls_.begin(); it != calls_.end();) {
    if (it->at <= now) {
      due.push_back(std::move(*it));
      it = calls_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(),
            [](const Call& a, const Call& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
  for (auto& c : due) {
    if (c.owned && !c.owner) continue;  // its component is gone
    c.call();
  }
}

}  // namespace engine
