#pragma once
// Clip events reaching the game: an event names an operation that every component of the animated
// object offering it receives (a door's "DoorOpened", a train's "TrainPassed"), and may carry
// wired calls to other objects.

#include <functional>

#include "engine/animation/AnimationClip.h"

namespace engine {

class GameObject;

// Delivers one event to `receiver`'s components and runs its wired calls. An event nobody receives
// is reported in the log.
void SendAnimationEvent(const AnimationEvent& event, GameObject& receiver);

// Fires, in time order, the events of `clip` met while a play position (seconds since the clip was
// entered, growing past the length when it loops) moved from `from` to `to`: times in (from, to],
// or [from, to] when `includeFrom` (the clip has just been entered). A looping clip fires each of
// its events once per loop. `keepGoing` is asked after every event; false stops the rest (the
// event played another state).
void FireClipEvents(const AnimationClip& clip, double from, double to, bool includeFrom, bool loop,
                    GameObject& receiver, const std::function<bool()>& keepGoing);

}  // namespace engine
