/*
 * Runs the stored actions in insertion order and returns the first failing name, skipping the
 * rest.
 */
#include "app/autoplay/StepList.h"

namespace app {

StepList& StepList::Add(std::string name, Action action) {
  steps_.push_back({std::move(name), std::move(action)});
  return *this;
}

std::string StepList::Run() const {
  for (const Step& step : steps_)
    if (!step.action()) return step.name;
  return {};
}

}  // namespace app
