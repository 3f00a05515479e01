#pragma once
// Scene-file forms of animation fields. A clip or a controller is named (registered in code in
// the AnimationLibrary) or written out in place:
//
//   "clip": "DoorOpen"
//   "clip": {"name": "DoorOpen", "length": 1.2, "loop": false,
//            "tracks": [{"path": "Leaf", "property": "localEulerAngles",
//                        "keys": [[0, 0, 0, 0], [1.2, 0, 90, 0]]},          // [time, x, y, z]
//                       {"path": "Lamp", "property": "active", "keys": [[0, 0], [0.5, 1]]}],
//            "events": [{"time": 1.2, "function": "DoorOpened", "args": []},
//                       {"time": 0.6, "actions": [{"target": "", "component": "AudioSource",
//                                                  "operation": "Play"}]}]}
//
//   Properties: "localPosition", "localEulerAngles", "localScale", "active". "length" defaults to
//   the last key or event time. An event's "function" is called on every component of the animated
//   object that offers it; "actions" are wired calls (an empty target is the animated object).
//
//   "controller": "BusDoor"
//   "controller": {"name": "BusDoor", "defaultState": "Closed",
//                  "parameters": {"Open": "trigger", "IsOpen": "bool",
//                                 "Speed": {"type": "float", "default": 1}},
//                  "states": [{"name": "Closed", "clip": "DoorClosed"},
//                             {"name": "Opening", "clip": "DoorOpen", "speed": 1, "loop": false}],
//                  "transitions": [{"from": "Closed", "to": "Opening",
//                                   "conditions": [{"parameter": "Open"}]},
//                                  {"from": "*", "to": "Closed", "exitTime": 0.9,
//                                   "conditions": [{"parameter": "IsOpen", "mode": "ifNot"}]}]}
//
//   Parameter types: "trigger", "bool", "int", "float". Condition modes: "if" (the default: a
//   trigger is set or a bool true), "ifNot", "greater", "less", "equals", "notEqual" with a
//   "threshold". "from": "*" is any state. An "exitTime" makes the transition wait for it.
//
// An unknown name gives a warning and an empty stand-in (engine/animation/AnimationLibrary.h).
// Fields are written back in the full form.

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/FieldCodec.h"

namespace engine {

// The inline forms on their own (files of clips, tests). Throw FieldError naming the place.
std::shared_ptr<AnimationClip> ReadAnimationClip(const nlohmann::json& j, const FieldContext& context);
nlohmann::json WriteAnimationClip(const AnimationClip& clip);
std::shared_ptr<AnimatorController> ReadAnimatorController(const nlohmann::json& j);
nlohmann::json WriteAnimatorController(const AnimatorController& controller);

template <>
struct FieldCodec<std::shared_ptr<AnimationClip>> {
  static nlohmann::json Write(const std::shared_ptr<AnimationClip>& clip);
  static std::shared_ptr<AnimationClip> Read(const nlohmann::json& j, const FieldContext& context);
};

template <>
struct FieldCodec<std::shared_ptr<AnimatorController>> {
  static nlohmann::json Write(const std::shared_ptr<AnimatorController>& controller);
  static std::shared_ptr<AnimatorController> Read(const nlohmann::json& j, const FieldContext& context);
};

}  // namespace engine
