/*
 * Plays a controller's states on a game object. Parameter calls, Play and Advance go through Bind
 * first, so a newly assigned controller is picked up at the next such call; Reset then rebuilds
 * the parameter values, resolves the transitions and enters the start state. Advance moves time
 * on, poses the object, fires clip events and finally tries the transitions. States are entered
 * only through Enter, which counts entries so that Advance can tell when an event has played
 * another state.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/AnimationCodecs.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace engine {

namespace {
const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Trigger: return "trigger";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
  }
  // Reached only by a value outside the enum, for which the switch has no case.
  return "?";
}
}  // namespace

// insert() reports true only for a new key, so a fault met every frame is logged once. Reset
// leaves the set alone, so disabling or rebinding does not repeat the warnings.
void Animator::Report(const std::string& key, const std::string& message) {
  if (rt_.reported.insert(key).second) engine().log().Warning("Animator on '" + gameObject().Path() + "': " + message);
}

// True when there is a state to play. False with rt_.bound set means the controller has no current
// state, for example because it has no states at all; its parameters still work, which is why Find
// and PlayAt test rt_.bound as well.
bool Animator::Bind() {
  if (controller && controller == rt_.bound) return rt_.state >= 0;
  if (!controller) {
    rt_.bound = nullptr;
    rt_.state = -1;
    return false;
  }
  Reset();
  return rt_.state >= 0;
}

// The order matters: parameter values come first because Resolve looks them up by name, and
// Resolve needs rt_.bound. With no states the machine stays at -1.
void Animator::Reset() {
  rt_.bound = controller;
  rt_.values.clear();
  rt_.valueIndex.clear();
  rt_.leaving.clear();
  rt_.state = -1;
  rt_.clip = nullptr;
  if (!controller) return;
  for (const auto& [name, p] : controller->parameters) {
    float v = p.defaultValue;
    // Defaults are brought to the form the conditions compare: 0.5 becomes 1 for a bool or
    // trigger, and 2.5 becomes 3 for an int.
    if (p.type == AnimatorParameterType::Trigger || p.type == AnimatorParameterType::Bool) v = v != 0.0f ? 1.0f : 0.0f;
    if (p.type == AnimatorParameterType::Int) v = std::round(v);
    rt_.valueIndex[name] = static_cast<int>(rt_.values.size());
    rt_.values.push_back(Value{p.type, v});
  }
  Resolve();
  const int start = controller->DefaultStateIndex();
  if (start >= 0) Enter(start, 0.0f);
}

// The index must be valid for the bound controller's states. Entering the state already playing
// restarts it and counts as a new entry.
void Animator::Enter(int state, float normalizedTime) {
  rt_.state = state;
  rt_.clip = nullptr;
  const AnimatorState& s = rt_.bound->states[static_cast<size_t>(state)];
  if (!s.clip.empty()) {
    rt_.clip = engine().assets().animations().FindClip(s.clip);
    if (!rt_.clip) Report("clip:" + s.clip, "state '" + s.name + "' plays clip '" + s.clip + "', which does not exist");
  }
  // The clip must be set by now, since StateLength reads it. Starting at 0.5 in a 4 s clip gives 2
  // s; a negative start becomes 0.
  rt_.stateTime = std::max(0.0f, normalizedTime) * StateLength();
  rt_.justEntered = true;
  ++rt_.entries;
}

// Always above zero, so callers can divide by it.
float Animator::StateLength() const { return rt_.clip && rt_.clip->length > 0.0f ? rt_.clip->length : 1.0f; }

bool Animator::StateLoops() const { return rt_.state >= 0 && rt_.bound->states[static_cast<size_t>(rt_.state)].loop; }

// Only the sampled time is wrapped or held; stateTime itself runs on, so loops can be counted. At
// 2.5 s in a 2 s clip, a looping state shows 0.5 s and any other holds the pose at 2 s.
void Animator::Pose() {
  if (!rt_.clip) return;
  const double length = StateLength();
  const double t = StateLoops() ? std::fmod(rt_.stateTime, length) : std::min(rt_.stateTime, length);
  rt_.clip->Sample(transform(), static_cast<float>(t));
}

// The pointer leads into rt_.values, which Reset clears, so use it at once and do not store it.
Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type) {
  if (!Bind() && !rt_.bound) {
    Report("controller", "it has no controller, so parameter '" + std::string(name) + "' does nothing");
    return nullptr;
  }
  auto it = rt_.valueIndex.find(name);
  if (it == rt_.valueIndex.end()) {
    Report("param:" + std::string(name), "its controller has no parameter '" + std::string(name) + "'");
    return nullptr;
  }
  Value& value = rt_.values[static_cast<size_t>(it->second)];
  // Lets GetBool tell whether a trigger is still waiting to be used. The reverse is refused:
  // SetTrigger on a bool is reported and ignored.
  const bool boolRead = type == AnimatorParameterType::Bool && value.type == AnimatorParameterType::Trigger;
  if (value.type != type && !boolRead) {
    Report("type:" + std::string(name),
           "parameter '" + std::string(name) + "' is a " + TypeName(value.type) + ", not a " + TypeName(type));
    return nullptr;
  }
  return &value;
}

void Animator::SetTrigger(const std::string& name) {
  if (Value* v = Find(name, AnimatorParameterType::Trigger)) v->number = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
  if (Value* v = Find(name, AnimatorParameterType::Trigger)) v->number = 0.0f;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (Value* v = Find(name, AnimatorParameterType::Bool)) v->number = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) {
  const Value* v = Find(name, AnimatorParameterType::Bool);
  return v != nullptr && v->number != 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
  // Values share one float field, which holds every whole number exactly only up to 16,777,216.
  if (Value* v = Find(name, AnimatorParameterType::Int)) v->number = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) {
  const Value* v = Find(name, AnimatorParameterType::Int);
  return v ? static_cast<int>(v->number) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (Value* v = Find(name, AnimatorParameterType::Float)) v->number = value;
}
float Animator::GetFloat(const std::string& name) {
  const Value* v = Find(name, AnimatorParameterType::Float);
  return v ? v->number : 0.0f;
}
bool Animator::HasParameter(std::string_view name) {
  Bind();
  return rt_.valueIndex.find(name) != rt_.valueIndex.end();
}

void Animator::Play(const std::string& stateName) { PlayAt(stateName, 0.0f); }

void Animator::PlayAt(const std::string& stateName, float normalizedTime) {
  if (!Bind() && !rt_.bound) {
    Report("controller", "it has no controller to play '" + stateName + "' from");
    return;
  }
  const int state = rt_.bound->FindState(stateName);
  if (state < 0) {
    Report("state:" + stateName, "its controller has no state '" + stateName + "'");
    return;
  }
  // No transition or condition is consulted, and triggers that are set stay set.
  Enter(state, normalizedTime);
}

std::string Animator::currentStateName() {
  if (!Bind()) return {};
  return rt_.bound->states[static_cast<size_t>(rt_.state)].name;
}

// Bind is tested first because currentStateName gives an empty string when nothing plays, which
// would match an empty name.
bool Animator::IsInState(std::string_view stateName) { return Bind() && currentStateName() == stateName; }

float Animator::normalizedTime() { return Bind() ? static_cast<float>(rt_.stateTime / StateLength()) : 0.0f; }

float Animator::currentStateLength() { return Bind() ? StateLength() : 0.0f; }

// Turns the names in transitions and conditions into indices, so the check each frame needs no
// string lookups. The array addresses and counts are kept for TakeTransitions to compare; adding a
// state or transition, for example, changes a count.
void Animator::Resolve() {
  const AnimatorController& c = *rt_.bound;
  rt_.resolvedStates = c.states.data();
  rt_.resolvedStateCount = c.states.size();
  rt_.resolvedTransitions = c.transitions.data();
  rt_.resolvedTransitionCount = c.transitions.size();
  auto resolve = [&](size_t index) {
    const AnimatorTransition& t = c.transitions[index];
    Transition resolved{index, c.FindState(t.to), {}};
    for (const auto& cond : t.conditions) {
      Condition r{-1, cond.mode, cond.threshold, false};
      if (auto it = rt_.valueIndex.find(cond.parameter); it != rt_.valueIndex.end()) {
        r.value = it->second;
        r.trigger = rt_.values[static_cast<size_t>(it->second)].type == AnimatorParameterType::Trigger;
      }
      resolved.conditions.push_back(r);
    }
    return resolved;
  };
  rt_.leaving.assign(c.states.size(), {});
  for (size_t s = 0; s < c.states.size(); ++s) {
    const std::string& name = c.states[s].name;
    // Any-state transitions come first; they never lead back into the state that is playing, or a
    // bool condition would restart it every frame.
    for (size_t i = 0; i < c.transitions.size(); ++i)
      if (c.transitions[i].from == AnimatorTransition::kAnyState && c.transitions[i].to != name)
        rt_.leaving[s].push_back(resolve(i));
    // Unlike the any-state ones, a state's own transition may lead back to itself and restart it.
    for (size_t i = 0; i < c.transitions.size(); ++i)
      if (c.transitions[i].from == name) rt_.leaving[s].push_back(resolve(i));
  }
}

bool Animator::Holds(const Condition& c) const {
  // An unknown parameter blocks the transition in every mode, even IfNot.
  if (c.value < 0) return false;
  const float v = rt_.values[static_cast<size_t>(c.value)].number;
  switch (c.mode) {
    case AnimatorConditionMode::If: return v != 0.0f;
    case AnimatorConditionMode::IfNot: return v == 0.0f;
    case AnimatorConditionMode::Greater: return v > c.threshold;
    case AnimatorConditionMode::Less: return v < c.threshold;
    case AnimatorConditionMode::Equals: return v == c.threshold;
    case AnimatorConditionMode::NotEqual: return v != c.threshold;
  }
  return false;
}

// All conditions must hold, and the exit time, if there is one, must be reached as well. With
// neither, the transition is never taken, rather than at once.
bool Animator::CanTake(const Transition& resolved) const {
  const AnimatorTransition& t = rt_.bound->transitions[resolved.source];
  if (t.conditions.empty() && !t.hasExitTime) return false;
  for (const auto& c : resolved.conditions)
    if (!Holds(c)) return false;
  if (!t.hasExitTime) return true;
  const double n = rt_.stateTime / StateLength();
  // With exitTime 0.75, a looping state at 2.8 lengths passes (0.8 of this loop) and at 2.5 does
  // not. An exit time of 1 or more is compared with the total instead, as a fraction never reaches
  // 1: 2 waits for two full loops.
  if (StateLoops() && t.exitTime < 1.0f) return n - std::floor(n) >= t.exitTime;
  return n >= t.exitTime;
}

void Animator::TakeTransitions() {
  const AnimatorController& c = *rt_.bound;
  if (rt_.resolvedStates != c.states.data() || rt_.resolvedStateCount != c.states.size() ||
      rt_.resolvedTransitions != c.transitions.data() || rt_.resolvedTransitionCount != c.transitions.size())
    Resolve();
  const Transition* taken = nullptr;
  // The first transition that can be taken wins, so list order is priority.
  for (const auto& t : rt_.leaving[static_cast<size_t>(rt_.state)])
    if (CanTake(t)) {
      taken = &t;
      break;
    }
  // Returning here leaves the triggers of a transition without a target set.
  if (taken == nullptr || taken->target < 0) return;
  // The triggers that let it through are used up.
  for (const auto& cond : taken->conditions)
    if (cond.trigger) rt_.values[static_cast<size_t>(cond.value)].number = 0.0f;
  // Only one transition is taken per call, so states that lead straight into each other cannot
  // loop forever within a frame.
  Enter(taken->target, 0.0f);
  Pose();
}

void Animator::Advance(float seconds) {
  if (!Bind()) return;
  const auto clip = rt_.clip;  // kept alive while its events run
  const auto bound = rt_.bound;
  // Together with `bound`, this lets the code below see that an event has entered a state or
  // rebound the controller.
  const unsigned entry = rt_.entries;
  const double from = rt_.stateTime;
  const bool includeFrom = rt_.justEntered;
  // Cleared before events fire: one that plays another state sets it again through Enter, and that
  // must last until the next Advance.
  rt_.justEntered = false;
  const float rate = speed * rt_.bound->states[static_cast<size_t>(rt_.state)].speed;
  // Speeds multiply: 2 on the Animator and 0.5 on the state give normal pace. A negative rate runs
  // backwards and stops at 0.
  rt_.stateTime = std::max(0.0, rt_.stateTime + static_cast<double>(seconds) * rate);
  Pose();
  if (clip)
    FireClipEvents(*clip, from, rt_.stateTime, includeFrom, StateLoops(), gameObject(),
                   [&] { return rt_.entries == entry && rt_.bound == bound; });
  // An event that played another state made this frame's change.
  if (rt_.entries != entry || rt_.bound != bound || rt_.state < 0) return;
  TakeTransitions();
}

void Animator::Awake() { Bind(); }

// Picks up a controller assigned since Awake; with the same one, Bind changes nothing and a kept
// state plays on.
void Animator::OnEnable() { Bind(); }

void Animator::OnDisable() {
  // As in common engines, a disabled animator forgets where it was (unless told to keep it), so
  // it comes back in its default state with fresh parameters.
  if (!keepStateOnDisable && rt_.bound) Reset();
}

void Animator::LateUpdate() {
  Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? time().unscaledDeltaTime() : time().deltaTime());
}

void Animator::Register(Registry& registry) {
  registry.Add<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("updateMode", &Animator::updateMode)  // 0 scaled time, 1 real time
      .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
      .Op("SetTrigger", &Animator::SetTrigger)
      .Op("ResetTrigger", &Animator::ResetTrigger)
      .Op("SetBool", &Animator::SetBool)
      .Op("SetInteger", &Animator::SetInteger)
      .Op("SetFloat", &Animator::SetFloat)
      .Op("Play", &Animator::Play);
}

}  // namespace engine
