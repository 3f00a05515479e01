#pragma once
// The state machine an Animator runs, as data: states that play clips, transitions between them on
// parameters (a trigger "Open", a bool "IsMoving", an int or a float compared with a threshold) or
// when a state has played far enough, and the state to start in.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultValue = 0.0f;  // bool: non-zero is true
};

enum class AnimatorConditionMode {
  If,        // a trigger is set, or a bool is true
  IfNot,     // a bool is false
  Greater,   // an int or float is above the threshold
  Less,      // below it
  Equals,    // an int equals it
  NotEqual,  // an int differs from it
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorState {
  std::string name;
  std::string clip;    // AnimationLibrary clip; empty for a state that only waits
  float speed = 1.0f;  // times the Animator's speed
  bool loop = false;
};

struct AnimatorTransition {
  static constexpr const char* kAnyState = "*";
  std::string from;  // a state name, or kAnyState ("*")
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  // With an exit time the transition waits until the state has played this far (normalized: 1 is
  // one clip length; a looping state checks the fraction of each loop when it is below 1).
  bool hasExitTime = false;
  float exitTime = 1.0f;
};

class AnimatorController {
 public:
  std::string name;
  std::map<std::string, AnimatorParameter, std::less<>> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // checked in order; any-state ones first
  std::string defaultState;                     // empty: the first state

  AnimatorState& AddState(std::string stateName, std::string clip = {}, float speed = 1.0f, bool loop = false);
  AnimatorTransition& AddTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions = {});
  void AddParameter(std::string parameter, AnimatorParameterType type, float defaultValue = 0.0f);

  // Index of the state, or -1.
  int FindState(std::string_view stateName) const;
  int DefaultStateIndex() const;
  // Mistakes a designer makes (an unknown state or parameter, a transition that can never fire);
  // empty when there are none.
  std::vector<std::string> Problems() const;
};

}  // namespace engine
