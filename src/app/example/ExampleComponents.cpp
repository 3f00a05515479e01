/*
 * Describes four component types to the engine's registry by tying text names to member pointers,
 * fields for data and operations for methods. Code that goes through the registry by "Type.name",
 * as ObjectMembers does, reaches just the members listed here.
 */
#include "app/example/ExampleComponents.h"

#include "app/example/ClickCounter.h"
#include "app/example/FrameCounter.h"
#include "app/example/TriggerCounter.h"
#include "app/showcase/OrbitCamera.h"
#include "engine/core/Registry.h"

namespace app {

void RegisterExampleComponents(engine::Registry& registry) {
  // The strings are independent of the C++ names: renaming a member leaves them valid, while
  // changing a string breaks text that still uses the old one.
  registry.Add<FrameCounter>("FrameCounter")
      .Field("frames", &FrameCounter::frames)
      .Field("seconds", &FrameCounter::seconds)
      .Field("fixedSteps", &FrameCounter::fixedSteps)
      .Op("ResetCount", &FrameCounter::ResetCount);
  registry.Add<ClickCounter>("ClickCounter")
      .Field("clicks", &ClickCounter::clicks)
      .Field("label", &ClickCounter::label)
      .Field("limit", &ClickCounter::limit)
      .Field("hideOnLimit", &ClickCounter::hideOnLimit)
      .Op("Increment", &ClickCounter::Increment)
      .Op("Add", &ClickCounter::Add);
  // The trigger callbacks are not listed as operations, so only the results are exposed.
  registry.Add<TriggerCounter>("TriggerCounter")
      .Field("enters", &TriggerCounter::enters)
      .Field("exits", &TriggerCounter::exits)
      .Field("lastVisitor", &TriggerCounter::lastVisitor);
  // The street scene's turntable camera (content/scenes/Showcase.json).
  registry.Add<OrbitCamera>("OrbitCamera")
      .Field("target", &OrbitCamera::target)
      .Field("radius", &OrbitCamera::radius)
      .Field("height", &OrbitCamera::height)
      .Field("degreesPerSecond", &OrbitCamera::degreesPerSecond)
      .Field("angle", &OrbitCamera::angle)
      .Field("lookAtOffset", &OrbitCamera::lookAtOffset)
      .Op("Place", &OrbitCamera::Place);
}

}  // namespace app
