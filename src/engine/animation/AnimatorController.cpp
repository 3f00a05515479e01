/*
 * Builds and checks the state machine's data. States and transitions refer to each other by name,
 * so they can be added in any order; nothing is checked on adding, and Problems looks for broken
 * references afterwards.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

// The reference is good only until the next AddState, which may move the vector's contents. If two
// states share a name, FindState returns the first.
AnimatorState& AnimatorController::AddState(std::string stateName, std::string clip, float speed, bool loop) {
  states.push_back(AnimatorState{std::move(stateName), std::move(clip), speed, loop});
  return states.back();
}

// As with AddState, finish with the returned reference before adding another transition.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions = std::move(conditions);
  transitions.push_back(std::move(t));
  return transitions.back();
}

void AnimatorController::AddParameter(std::string parameter, AnimatorParameterType type, float defaultValue) {
  // Adding a name again replaces its type and default.
  parameters[std::move(parameter)] = AnimatorParameter{type, defaultValue};
}

int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::DefaultStateIndex() const {
  if (states.empty()) return -1;
  if (defaultState.empty()) return 0;
  const int index = FindState(defaultState);
  // An unknown default state falls back to the first, so the machine still starts; Problems
  // reports it.
  return index < 0 ? 0 : index;
}

std::vector<std::string> AnimatorController::Problems() const {
  std::vector<std::string> problems;
  if (!defaultState.empty() && FindState(defaultState) < 0)
    problems.push_back("default state '" + defaultState + "' does not exist");
  for (const auto& t : transitions) {
    const std::string what = "transition " + t.from + " -> " + t.to + ": ";
    if (t.from != AnimatorTransition::kAnyState && FindState(t.from) < 0)
      problems.push_back(what + "no state '" + t.from + "'");
    if (FindState(t.to) < 0) problems.push_back(what + "no state '" + t.to + "'");
    if (t.conditions.empty() && !t.hasExitTime) problems.push_back(what + "has neither a condition nor an exit time");
    for (const auto& c : t.conditions) {
      auto p = parameters.find(c.parameter);
      if (p == parameters.end()) {
        problems.push_back(what + "no parameter '" + c.parameter + "'");
        // The type check below needs the parameter that was not found.
        continue;
      }
      const bool flag =
          p->second.type == AnimatorParameterType::Trigger || p->second.type == AnimatorParameterType::Bool;
      const bool flagMode = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
      // If and IfNot belong to triggers and bools, the comparisons to ints and floats: Greater on
      // a bool is reported, and so is If on a float.
      if (flag != flagMode) problems.push_back(what + "the condition on '" + c.parameter + "' does not suit its type");
    }
  }
  return problems;
}

}  // namespace engine
