/*
 * Plays clips on a game object, one at a time. Each clip used gets a state holding its time and
 * whether it runs; Play enables one state and stops the rest, and LateUpdate moves the enabled
 * ones forward, poses the object and fires the clip's events. Event handlers may call back into
 * this component in the middle of that, which shapes the order of steps in Advance and the loop in
 * LateUpdate.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/AnimationCodecs.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace engine {

// Finds the state by clip pointer, not by name, and creates it on first use. States are held by
// unique_ptr, so the returned pointer survives growth of the list.
AnimationState* Animation::StateOf(const std::shared_ptr<AnimationClip>& c) {
  if (!c) return nullptr;
  for (auto& s : states_.list)
    if (s->clip == c) return s.get();
  states_.list.push_back(std::make_unique<AnimationState>());
  states_.list.back()->clip = c;
  return states_.list.back().get();
}

// The default clip wins over the list, and the first match wins among equal names. The last search
// finds states whose clip has since been taken out of both.
AnimationState* Animation::state(std::string_view name) {
  if (clip && clip->name == name) return StateOf(clip);
  for (const auto& c : clips)
    if (c && c->name == name) return StateOf(c);
  for (auto& s : states_.list)
    if (s->clip->name == name) return s.get();
  return nullptr;
}

bool Animation::Play() {
  if (!clip) {
    engine().log().Warning("Animation on '" + gameObject().Path() + "' has no default clip to play");
    return false;
  }
  return Play(clip->name);
}

bool Animation::Play(const std::string& name) {
  AnimationState* s = state(name);
  if (s == nullptr) {
    if (auto found = engine().assets().animations().FindClip(name)) {
      // Adding the library's clip to the list lets the next lookup by this name find it without
      // the library.
      clips.push_back(found);
      s = StateOf(found);
    }
  }
  if (s == nullptr) {
    engine().log().Warning("Animation on '" + gameObject().Path() + "' has no clip '" + name + "'");
    return false;
  }
  for (auto& other : states_.list)
    if (other.get() != s && other->enabled) {
      other->enabled = false;
      other->time = 0.0f;
    }
  // Playing a clip that already runs does not restart it: its time stays, and the events at its
  // start are not made due again.
  if (!s->enabled) s->eventsAtTimeDue = true;
  s->enabled = true;
  return true;
}

// Rewinds without sampling, so the object keeps the pose it was last given.
void Animation::Stop() {
  for (auto& s : states_.list) {
    s->enabled = false;
    s->time = 0.0f;
  }
}

void Animation::Stop(const std::string& name) {
  if (AnimationState* s = state(name)) {
    s->enabled = false;
    s->time = 0.0f;
  }
}

bool Animation::isPlaying() const {
  for (const auto& s : states_.list)
    if (s->enabled) return true;
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  for (const auto& s : states_.list)
    if (s->enabled && s->clip->name == name) return true;
  return false;
}

void Animation::Sample() {
  for (auto& s : states_.list)
    if (s->enabled) s->clip->Sample(transform(), s->clip->loop ? std::fmod(s->time, s->clip->length) : s->time);
}

// Moves one state by a frame. A looping clip wraps in either direction: with a length of 1 s, a
// time of -0.2 becomes 0.8.
void Animation::Advance(AnimationState& s, float seconds) {
  const auto c = s.clip;  // kept alive while its events run
  const float length = c->length;
  const float from = s.time;
  s.time += seconds * s.speed;
  bool ended = false;
  // A clip played once is held at its end for the last pose and events: at 0.95 of 1 s, a 0.1 s
  // frame gives 1, not 1.05.
  if (!c->loop && s.speed > 0.0f && s.time >= length) {
    s.time = length;
    ended = true;
  } else if (!c->loop && s.speed < 0.0f && s.time <= 0.0f) {
    s.time = 0.0f;
    ended = true;
  }
  c->Sample(transform(), c->loop && length > 0.0f ? std::fmod(s.time, length) : s.time);
  // Events fire forwards only; the time play started at counts once.
  const bool includeFrom = s.eventsAtTimeDue;
  // Cleared before the events fire, so that a handler which stops and replays the clip can set it
  // again.
  s.eventsAtTimeDue = false;
  if (s.speed > 0.0f) {
    AnimationState* self = &s;
    // The time is passed unwrapped, so a loop's crossing shows as 0.95 to 1.05. The callback reads
    // the live flag, which a handler can clear by calling Stop.
    FireClipEvents(*c, from, s.time, includeFrom, c->loop, gameObject(), [self] { return self->enabled; });
  }
  // A looping clip keeps its time within one loop, so hours of idling lose no precision.
  if (c->loop && length > 0.0f && s.enabled) s.time = std::fmod(std::fmod(s.time, length) + length, length);
  if (ended && s.enabled) {
    // As a clip played once: it stops and rewinds; the last pose stays.
    s.enabled = false;
    s.time = 0.0f;
  }
}

void Animation::OnEnable() {
  if (playAutomatically && clip) Play();
}

void Animation::LateUpdate() {
  const float seconds = time().deltaTime();
  // Goes by index because a handler may call Play and add a state, which would invalidate
  // iterators; the size is read anew each round.
  for (size_t i = 0; i < states_.list.size(); ++i)
    if (states_.list[i]->enabled) Advance(*states_.list[i], seconds);
}

void Animation::Register(Registry& registry) {
  registry.Add<Animation>("Animation")
      .Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Op("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play))
      .Op("Stop", std::function<void(Animation&)>([](Animation& a) { a.Stop(); }))
      .Op("Sample", &Animation::Sample);
}

}  // namespace engine
