#pragma once
// The autoplay's plan: named steps run in order, each a small action that returns false (with the
// session's failure reason) when it cannot go on. The first failing step ends the run.

#include <functional>
#include <string>
#include <vector>

namespace app {

class StepList {
 public:
  using Action = std::function<bool()>;

  // `name` is what the failure report calls the step ("take the job").
  StepList& Add(std::string name, Action action);
  // Runs the steps in order; the name of the step that failed, empty when every step passed.
  std::string Run() const;
  std::size_t size() const { return steps_.size(); }

 private:
  struct Step {
    std::string name;
    Action action;
  };
  std::vector<Step> steps_;
};

}  // namespace app
