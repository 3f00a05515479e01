/*
 * Converts clips and animator controllers between JSON and objects. The field codecs at the end
 * take null, a name to look up in the library, or an object, which goes to the full readers. Those
 * build a fresh object through small typed getters and throw FieldError at the first thing that
 * does not fit, so a caller gets a complete result or none. Readers pass a `where` prefix down,
 * and each level adds its own index to it. The writers use the same word tables as the readers,
 * and their output is meant to be read back by them.
 */
#include "engine/animation/AnimationCodecs.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/Assets.h"

namespace engine {

namespace {

using nlohmann::json;

// These tables serve both directions. An enumerator without a row is written as "?", which
// FromWord then refuses on reading, so a new enumerator needs its row here.
const std::pair<const char*, AnimatedProperty> kProperties[] = {
    {"localPosition", AnimatedProperty::LocalPosition},
    {"localEulerAngles", AnimatedProperty::LocalEulerAngles},
    {"localScale", AnimatedProperty::LocalScale},
    {"active", AnimatedProperty::Active},
};
const std::pair<const char*, AnimatorParameterType> kParameterTypes[] = {
    {"trigger", AnimatorParameterType::Trigger},
    {"bool", AnimatorParameterType::Bool},
    {"int", AnimatorParameterType::Int},
    {"float", AnimatorParameterType::Float},
};
const std::pair<const char*, AnimatorConditionMode> kModes[] = {
    {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
    {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
    {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual},
};

template <class E, size_t N>
E FromWord(const std::pair<const char*, E> (&table)[N], const std::string& word, const std::string& where) {
  for (const auto& [name, value] : table)
    if (word == name) return value;
  // The message lists the accepted words, so a misspelt or missing word (which arrives here as an
  // empty string) shows the author of the data what to choose from.
  std::string known;
  for (const auto& [name, value] : table) known += (known.empty() ? "" : ", ") + std::string(name);
  throw FieldError(where + "'" + word + "' is not one of " + known);
}
template <class E, size_t N>
const char* ToWord(const std::pair<const char*, E> (&table)[N], E value) {
  for (const auto& [name, v] : table)
    if (v == value) return name;
  return "?";
}

void ExpectObject(const json& j, const std::string& where) {
  if (!j.is_object()) throw FieldError(where + "expected an object");
}
// Null means the key is absent. A key whose value is JSON null gives a non-null pointer, so the
// getters below reject it as the wrong type and do not use the fallback. The pointer goes into `j`
// and lasts no longer than it does.
const json* Member(const json& j, const char* key) {
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}
std::string StringOr(const json& j, const char* key, std::string fallback, const std::string& where) {
  const json* v = Member(j, key);
  if (v == nullptr) return fallback;
  if (!v->is_string()) throw FieldError(where + "'" + key + "' must be a string");
  return v->get<std::string>();
}
float NumberOr(const json& j, const char* key, float fallback, const std::string& where) {
  const json* v = Member(j, key);
  if (v == nullptr) return fallback;
  if (!v->is_number()) throw FieldError(where + "'" + key + "' must be a number");
  return v->get<float>();
}
bool BoolOr(const json& j, const char* key, bool fallback, const std::string& where) {
  const json* v = Member(j, key);
  if (v == nullptr) return fallback;
  if (!v->is_boolean()) throw FieldError(where + "'" + key + "' must be true or false");
  return v->get<bool>();
}
// Returns a reference, either into `j` or to the shared empty array, so callers can loop without
// checking whether the key was there. The empty array is static because the reference outlives
// this call.
const json& ArrayOrEmpty(const json& j, const char* key, const std::string& where) {
  static const json kEmpty = json::array();
  const json* v = Member(j, key);
  if (v == nullptr) return kEmpty;
  if (!v->is_array()) throw FieldError(where + "'" + key + "' must be an array");
  return *v;
}

// The property decides the shape: an Active key [0.5, 1] becomes time 0.5 and value (1, 0, 0), a
// position key [1.2, 0, 90, 0] becomes time 1.2 and value (0, 90, 0). The size is checked first,
// so the indexing below stays in range. JSON true and false are not numbers and are refused, even
// for Active.
AnimationKey ReadKey(const json& k, AnimatedProperty property, const std::string& where) {
  const size_t wanted = property == AnimatedProperty::Active ? 2 : 4;
  const char* shape = property == AnimatedProperty::Active ? "[time, 0 or 1]" : "[time, x, y, z]";
  if (!k.is_array() || k.size() != wanted ||
      !std::all_of(k.begin(), k.end(), [](const json& n) { return n.is_number(); }))
    throw FieldError(where + "expected " + shape);
  AnimationKey key;
  key.time = k[0].get<float>();
  for (size_t i = 1; i < wanted; ++i) key.value[static_cast<int>(i - 1)] = k[i].get<float>();
  return key;
}

void ReadTracks(const json& j, AnimationClip& clip) {
  const json& tracks = ArrayOrEmpty(j, "tracks", "");
  for (size_t i = 0; i < tracks.size(); ++i) {
    const std::string where = "tracks[" + std::to_string(i) + "]: ";
    const json& t = tracks[i];
    ExpectObject(t, where);
    // Has to be read before the keys, since ReadKey needs the property to know how many numbers to
    // expect.
    const auto property = FromWord(kProperties, StringOr(t, "property", "", where), where);
    std::vector<AnimationKey> keys;
    const json& ks = ArrayOrEmpty(t, "keys", where);
    for (size_t k = 0; k < ks.size(); ++k)
      keys.push_back(ReadKey(ks[k], property, where + "keys[" + std::to_string(k) + "]: "));
    // AddTrack sorts, so keys may stand in any order in the JSON. The indices in error messages
    // are those of the JSON array, as they are made before the sort.
    clip.AddTrack(StringOr(t, "path", "", where), property, std::move(keys));
  }
}

void ReadEvents(const json& j, AnimationClip& clip, const FieldContext& context) {
  const json& events = ArrayOrEmpty(j, "events", "");
  for (size_t i = 0; i < events.size(); ++i) {
    const std::string where = "events[" + std::to_string(i) + "]: ";
    const json& e = events[i];
    ExpectObject(e, where);
    // Checked separately because NumberOr would quietly turn a missing time into 0 and fire the
    // event at the start of the clip.
    if (!Member(e, "time")) throw FieldError(where + "'time' is missing");
    std::vector<json> args;
    for (const json& a : ArrayOrEmpty(e, "args", where)) args.push_back(a);
    // `event` refers to an element of clip.events, and the next AddEvent may move it. Everything
    // that fills it in has to happen within this pass of the loop.
    AnimationEvent& event = clip.AddEvent(NumberOr(e, "time", 0.0f, where), StringOr(e, "function", "", where), args);
    if (const json* actions = Member(e, "actions")) {
      try {
        event.actions = FieldCodec<ActionList>::Read(*actions, context);
      } catch (const FieldError& error) {
        // Thrown again with the event's index in front, since the ActionList codec does not know
        // which event it is reading.
        throw FieldError(where + error.what());
      }
    }
    // Can only be judged once the actions are read. The event is already in the clip by then, but
    // the throw abandons the whole clip.
    if (event.function.empty() && event.actions.size() == 0)
      throw FieldError(where + "an event needs a 'function' or 'actions'");
  }
}

AnimatorParameter ReadParameter(const json& p, const std::string& where) {
  AnimatorParameter parameter;
  // Short form: the string is the type alone, and the default value stays as AnimatorParameter
  // sets it.
  if (p.is_string()) {
    parameter.type = FromWord(kParameterTypes, p.get<std::string>(), where);
    return parameter;
  }
  ExpectObject(p, where);
  parameter.type = FromWord(kParameterTypes, StringOr(p, "type", "", where), where);
  const json* d = Member(p, "default");
  // Defaults are held as floats whatever the type, so true becomes 1 and false 0. Anything else
  // goes through NumberOr, which gives 0 for a missing default and throws for a string.
  if (d != nullptr && d->is_boolean())
    parameter.defaultValue = d->get<bool>() ? 1.0f : 0.0f;
  else
    parameter.defaultValue = NumberOr(p, "default", 0.0f, where);
  return parameter;
}

AnimatorTransition ReadTransition(const json& t, const std::string& where) {
  ExpectObject(t, where);
  AnimatorTransition transition;
  transition.from = StringOr(t, "from", "", where);
  transition.to = StringOr(t, "to", "", where);
  if (transition.from.empty() || transition.to.empty()) throw FieldError(where + "'from' and 'to' are needed");
  const json& conditions = ArrayOrEmpty(t, "conditions", where);
  for (size_t i = 0; i < conditions.size(); ++i) {
    const std::string at = where + "conditions[" + std::to_string(i) + "]: ";
    ExpectObject(conditions[i], at);
    AnimatorCondition c;
    c.parameter = StringOr(conditions[i], "parameter", "", at);
    if (c.parameter.empty()) throw FieldError(at + "'parameter' is needed");
    c.mode = FromWord(kModes, StringOr(conditions[i], "mode", "if", at), at);
    c.threshold = NumberOr(conditions[i], "threshold", 0.0f, at);
    transition.conditions.push_back(std::move(c));
  }
  // The presence of the key is what makes the transition wait. Without it exitTime still holds 1,
  // but hasExitTime is false.
  transition.hasExitTime = Member(t, "exitTime") != nullptr;
  transition.exitTime = NumberOr(t, "exitTime", 1.0f, where);
  return transition;
}

}  // namespace

std::shared_ptr<AnimationClip> ReadAnimationClip(const json& j, const FieldContext& context) {
  ExpectObject(j, "");
  auto clip = std::make_shared<AnimationClip>();
  clip->name = StringOr(j, "name", "", "");
  clip->loop = BoolOr(j, "loop", false, "");
  ReadTracks(j, *clip);
  ReadEvents(j, *clip, context);
  // Read last, because the fallback needs the tracks and events in place. With keys up to 1.2 s
  // and an event at 1.5 s, a missing "length" gives 1.5; a clip with neither gets 0. A given
  // length wins, even if it is shorter than the last key.
  clip->length = NumberOr(j, "length", clip->LastKeyTime(), "");
  if (clip->length < 0.0f) throw FieldError("'length' must not be negative");
  return clip;
}

json WriteAnimationClip(const AnimationClip& clip) {
  // Starts as an explicit array: a default json is null, which ArrayOrEmpty would refuse when a
  // clip without tracks is read back. The other lists here and in WriteAnimatorController start
  // the same way.
  json tracks = json::array();
  for (const auto& t : clip.tracks) {
    json keys = json::array();
    for (const auto& k : t.keys)
      keys.push_back(t.property == AnimatedProperty::Active ? json{k.time, k.value.x}
                                                            : json{k.time, k.value.x, k.value.y, k.value.z});
    tracks.push_back({{"path", t.path}, {"property", ToWord(kProperties, t.property)}, {"keys", keys}});
  }
  json events = json::array();
  for (const auto& e : clip.events) {
    json event = {{"time", e.time}, {"function", e.function}, {"args", e.args}};
    if (e.actions.size() > 0) event["actions"] = FieldCodec<ActionList>::Write(e.actions);
    events.push_back(std::move(event));
  }
  return {{"name", clip.name}, {"length", clip.length}, {"loop", clip.loop}, {"tracks", tracks}, {"events", events}};
}

std::shared_ptr<AnimatorController> ReadAnimatorController(const json& j) {
  ExpectObject(j, "");
  auto c = std::make_shared<AnimatorController>();
  c->name = StringOr(j, "name", "", "");
  c->defaultState = StringOr(j, "defaultState", "", "");
  if (const json* params = Member(j, "parameters")) {
    ExpectObject(*params, "parameters: ");
    for (const auto& [name, p] : params->items()) c->parameters[name] = ReadParameter(p, "parameters." + name + ": ");
  }
  const json& states = ArrayOrEmpty(j, "states", "");
  for (size_t i = 0; i < states.size(); ++i) {
    const std::string where = "states[" + std::to_string(i) + "]: ";
    ExpectObject(states[i], where);
    const std::string name = StringOr(states[i], "name", "", where);
    if (name.empty()) throw FieldError(where + "'name' is needed");
    // Transitions refer to states by name, so a name must belong to one state only.
    if (c->FindState(name) >= 0) throw FieldError(where + "a second state named '" + name + "'");
    c->AddState(name, StringOr(states[i], "clip", "", where), NumberOr(states[i], "speed", 1.0f, where),
                BoolOr(states[i], "loop", false, where));
  }
  const json& transitions = ArrayOrEmpty(j, "transitions", "");
  for (size_t i = 0; i < transitions.size(); ++i)
    c->transitions.push_back(ReadTransition(transitions[i], "transitions[" + std::to_string(i) + "]: "));
  // Runs after parameters, states and transitions are all filled in, so it judges the finished
  // controller. Only the first problem is reported.
  const auto problems = c->Problems();
  if (!problems.empty()) throw FieldError(problems.front());
  return c;
}

json WriteAnimatorController(const AnimatorController& c) {
  // An explicit object, so that a controller without parameters gives {} and not null, which the
  // reader would reject. Defaults are written as numbers for every type: a bool that was true
  // comes out as 1 and reads back as 1.
  json params = json::object();
  for (const auto& [name, p] : c.parameters)
    params[name] = {{"type", ToWord(kParameterTypes, p.type)}, {"default", p.defaultValue}};
  json states = json::array();
  for (const auto& s : c.states)
    states.push_back({{"name", s.name}, {"clip", s.clip}, {"speed", s.speed}, {"loop", s.loop}});
  json transitions = json::array();
  for (const auto& t : c.transitions) {
    json conditions = json::array();
    for (const auto& cond : t.conditions)
      conditions.push_back(
          {{"parameter", cond.parameter}, {"mode", ToWord(kModes, cond.mode)}, {"threshold", cond.threshold}});
    json out = {{"from", t.from}, {"to", t.to}, {"conditions", conditions}};
    // Left out when unused, because the reader takes the mere presence of "exitTime" as a wish to
    // wait for it.
    if (t.hasExitTime) out["exitTime"] = t.exitTime;
    transitions.push_back(std::move(out));
  }
  return {{"name", c.name},
          {"defaultState", c.defaultState},
          {"parameters", params},
          {"states", states},
          {"transitions", transitions}};
}

namespace {
AnimationLibrary& LibraryFor(const FieldContext& context, const std::string& name) {
  // Looking up a name needs the engine's assets. A context without an engine can still read null
  // and objects written out in place, as long as those do not need the engine themselves.
  if (context.engine == nullptr) throw FieldError("'" + name + "' cannot be looked up here");
  return context.engine->assets().animations();
}
}  // namespace

json FieldCodec<std::shared_ptr<AnimationClip>>::Write(const std::shared_ptr<AnimationClip>& clip) {
  return clip ? WriteAnimationClip(*clip) : json(nullptr);
}

std::shared_ptr<AnimationClip> FieldCodec<std::shared_ptr<AnimationClip>>::Read(const json& j,
                                                                                const FieldContext& context) {
  if (j.is_null()) return nullptr;
  if (j.is_string()) return LibraryFor(context, j.get<std::string>()).GetClip(j.get<std::string>());
  if (!j.is_object()) throw FieldError("expected a clip name or a clip");
  return ReadAnimationClip(j, context);
}

json FieldCodec<std::shared_ptr<AnimatorController>>::Write(const std::shared_ptr<AnimatorController>& controller) {
  return controller ? WriteAnimatorController(*controller) : json(nullptr);
}

std::shared_ptr<AnimatorController> FieldCodec<std::shared_ptr<AnimatorController>>::Read(const json& j,
                                                                                          const FieldContext& context) {
  if (j.is_null()) return nullptr;
  if (j.is_string()) return LibraryFor(context, j.get<std::string>()).GetController(j.get<std::string>());
  if (!j.is_object()) throw FieldError("expected a controller name or a controller");
  return ReadAnimatorController(j);
}

}  // namespace engine
