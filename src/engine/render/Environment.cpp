/*
 * Fills an environment's colours and fog distances from one of three fixed looks, picks the
 * environment the world shows, and has the roads follow when one is enabled or disabled. The
 * choice is not cached: both forms of Current search the world again on each call. A road look is
 * worked out from the surface setting first and the preset second.
 */
#include "engine/render/Environment.h"

#include "engine/render/RoadRenderer.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

// Overwrites the colours and fog distances in place, so values set by hand or loaded from a scene
// are lost, while roadSurface and priority keep theirs. Assigning `preset` without this call
// changes no colour, though it can still change the result of roadLook.
void Environment::ApplyPreset(EnvironmentPreset look) {
  preset = look;
  switch (look) {
    case EnvironmentPreset::Countryside:
      skyTopColor = {0.36f, 0.58f, 0.86f, 1.0f};
      skyHorizonColor = {0.78f, 0.88f, 0.96f, 1.0f};
      groundColor = {0.42f, 0.52f, 0.34f, 1.0f};
      fogColor = {0.78f, 0.86f, 0.92f, 1.0f};
      fogStart = 120.0f;
      fogEnd = 600.0f;
      ambientColor = {0.42f, 0.45f, 0.52f, 1.0f};
      break;
    case EnvironmentPreset::Snow:
      // Low grey-white sky; the fog comes in close so the far hills fade into snow.
      skyTopColor = {0.62f, 0.68f, 0.76f, 1.0f};
      skyHorizonColor = {0.90f, 0.92f, 0.95f, 1.0f};
      groundColor = {0.92f, 0.94f, 0.97f, 1.0f};
      fogColor = {0.88f, 0.90f, 0.94f, 1.0f};
      fogStart = 40.0f;
      fogEnd = 320.0f;
      ambientColor = {0.58f, 0.60f, 0.66f, 1.0f};
      break;
    case EnvironmentPreset::DesertCity:
      // Hazy warm daylight: a pale blue sky over a sandy horizon.
      skyTopColor = {0.40f, 0.62f, 0.88f, 1.0f};
      skyHorizonColor = {0.93f, 0.86f, 0.72f, 1.0f};
      groundColor = {0.80f, 0.70f, 0.52f, 1.0f};
      fogColor = {0.92f, 0.85f, 0.72f, 1.0f};
      fogStart = 150.0f;
      fogEnd = 800.0f;
      ambientColor = {0.50f, 0.46f, 0.40f, 1.0f};
      break;
  }
}

const Environment* Environment::Current(const World& world) { return Current(world, nullptr); }

// A null `leaving` excludes nothing, which is how the one-argument form uses this.
const Environment* Environment::Current(const World& world, const Environment* leaving) {
  const Environment* current = nullptr;
  // The strict > keeps the first of equals: with priorities 0, 5, 5 in search order the second
  // environment is returned.
  for (const Environment* e : world.FindObjectsOfType<Environment>())
    if (e != leaving && e->enabled() && (!current || e->priority > current->priority)) current = e;
  return current;
}

void Environment::OnEnable() { RoadRenderer::FollowEnvironment(world()); }

// Passes itself as the one leaving, so that the fallback look can be chosen without it whatever
// enabled() reports during this callback.
void Environment::OnDisable() { RoadRenderer::FollowEnvironment(world(), this); }

// An explicit surface beats the preset, so Wet in a Snow environment stays Wet. ByPreset itself is
// never returned; callers get a definite surface.
RoadSurface Environment::roadLook() const {
  if (roadSurface != RoadSurface::ByPreset) return roadSurface;
  return preset == EnvironmentPreset::Snow ? RoadSurface::Snowy : RoadSurface::Dry;
}

void Environment::Register(Registry& registry) {
  registry.Add<Environment>("Environment")
      .Field("preset", &Environment::preset)  // 0 countryside, 1 snow, 2 desert city
      .Field("skyTopColor", &Environment::skyTopColor)
      .Field("skyHorizonColor", &Environment::skyHorizonColor)
      .Field("groundColor", &Environment::groundColor)
      .Field("fogColor", &Environment::fogColor)
      .Field("fogStart", &Environment::fogStart)
      .Field("fogEnd", &Environment::fogEnd)
      .Field("ambientColor", &Environment::ambientColor)
      .Field("roadSurface", &Environment::roadSurface)  // 0 by preset, 1 dry, 2 wet, 3 snowy
      .Field("priority", &Environment::priority)
      .Op("ApplyPreset", &Environment::ApplyPreset);
}

}  // namespace engine
