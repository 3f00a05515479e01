#pragma once
// Runs an AnimatorController on its object: the doors, barriers and passengers of the game switch
// states on triggers and bools set by game code, and their clips' events call back into it.
//
// Each frame, after every Update (in LateUpdate), the current state advances by the frame's
// scaled time (or real time with UnscaledTime) times speed, its clip poses the object, the events
// passed fire, and then at most one transition is taken; the new state shows its first pose at
// once. A disabled Animator does not advance; by default disabling it puts it back in its default
// state with fresh parameters, as common engines do (keepStateOnDisable keeps both).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Registry;

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

class Animator : public Component {
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1.0f;  // playback rate of every state
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool keepStateOnDisable = false;

  // Parameters. A name the controller does not declare, or of another type, is reported once and
  // ignored (reads give 0 / false).
  void SetTrigger(const std::string& name);  // stays set until a transition uses it
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name);
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name);
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name);
  bool HasParameter(std::string_view name);

  // Jumps to a state, at `normalizedTime` (0 = its start); it is posed at the next advance.
  void Play(const std::string& stateName);
  void PlayAt(const std::string& stateName, float normalizedTime);

  // The current state; empty without a controller.
  std::string currentStateName();
  bool IsInState(std::string_view stateName);
  // Time in the current state in clip lengths: 0.5 is half-way; past 1 after one loop, or once a
  // non-looping state has ended.
  float normalizedTime();
  float currentStateLength();  // seconds; 1 for a state without a clip

  // Advances by `seconds` now as a frame would (cut-scenes that scrub, tests).
  void Advance(float seconds);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  static void Register(Registry& registry);

 private:
  struct Value {
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float number = 0.0f;  // bool and trigger: 0 or 1; int: a whole number
  };
  // A transition condition with its parameter found: `value` indexes Runtime::values (-1: the
  // controller has no such parameter, so it never holds).
  struct Condition {
    int value = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    bool trigger = false;  // used up when its transition is taken
  };
  // A transition as the state it leaves checks it: `source` indexes the controller's transitions,
  // `target` its states (-1: no such state, so taking it changes nothing).
  struct Transition {
    size_t source = 0;
    int target = -1;
    std::vector<Condition> conditions;
  };
  // The running machine, bound to `bound`. A copy of the component (Instantiate) starts afresh.
  struct Runtime {
    Runtime() = default;
    Runtime(const Runtime&) {}
    Runtime& operator=(const Runtime&) { return *this; }
    std::shared_ptr<AnimatorController> bound;
    std::vector<Value> values;                           // in the order of the controller's parameters
    std::map<std::string, int, std::less<>> valueIndex;  // a parameter's name to its place in `values`
    // For every state, the transitions it checks each frame, in order (any-state ones first), and
    // what they were resolved from: a controller edited since is resolved again.
    std::vector<std::vector<Transition>> leaving;
    const void* resolvedStates = nullptr;
    const void* resolvedTransitions = nullptr;
    size_t resolvedStateCount = 0, resolvedTransitionCount = 0;
    int state = -1;
    std::shared_ptr<AnimationClip> clip;  // of the current state, or null
    double stateTime = 0.0;               // seconds in the current state
    bool justEntered = true;              // events at the state's time 0 are still due
    unsigned entries = 0;                 // counts state entries, so an event that plays another state is seen
    std::set<std::string> reported;
  };

  // Binds to the controller if it changed (or was never bound).
  bool Bind();
  void Reset();
  void Enter(int state, float normalizedTime);
  Value* Find(std::string_view name, AnimatorParameterType type);
  void Report(const std::string& key, const std::string& message);
  void Resolve();
  bool Holds(const Condition& condition) const;
  bool CanTake(const Transition& transition) const;
  void TakeTransitions();
  float StateLength() const;
  bool StateLoops() const;
  void Pose();

  Runtime rt_;
};

}  // namespace engine
