/*
 * Appends distinct problems to the caller's list up to the cap, then one closing notice.
 */
#include "engine/scene/LoadErrorSink.h"

#include "engine/scene/SceneLimits.h"

namespace engine {

bool LoadErrorSink::full() const { return count_ >= scene_limits::kMaxErrors; }

void LoadErrorSink::Add(std::string file, std::string place, std::string message) {
  if (full()) {
    if (!truncated_) {
      truncated_ = true;
      out_.push_back({std::move(file), "", "too many problems; the rest are not listed"});
    }
    return;
  }
  // emplace copies the strings, so the moves below still have them; an exact repeat ends here.
  if (!seen_.emplace(file, place, message).second) return;
  ++count_;
  out_.push_back({std::move(file), std::move(place), std::move(message)});
}

}  // namespace engine
