/*
 * Arms the limits once, then asks them before each frame whether to go on.
 */
#include "app/HeadlessRunner.h"

#include "engine/Engine.h"

namespace app {

std::string HeadlessRunner::Run() {
  limits_.Arm(engine_);
  while (true) {
    std::string reason = limits_.StopReason(engine_);
    if (!reason.empty()) return reason;
    engine_.Frame(kFrameSeconds);
  }
}

}  // namespace app
