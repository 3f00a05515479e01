/*
 * Drives an AudioSource through the registry alone: JSON values are written to its fields by name,
 * then operations are called by name. The C++ object is inspected after each stage to see that the
 * values and calls really reached it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using namespace engine;

TEST(AudioRegistration, SceneFieldsAndOperationsDriveASource) {
  testing_support::TestEngine e;
  const TypeInfo* info = e->registry().Find("AudioSource");
  ASSERT_NE(info, nullptr);
  GameObject& o = e->world().CreateObject("Bell");
  auto& source = o.AddComponent<AudioSource>();
  const FieldContext context{&*e};
  const nlohmann::json fields = {{"clip", "bell_ring"}, {"volume", 0.3}, {"loop", true}, {"playOnAwake", false}};
  for (const auto& [name, value] : fields.items()) {
    const FieldInfo* field = info->FindField(name);
    // Stops the test here, since a null field would be dereferenced on the next line.
    ASSERT_NE(field, nullptr) << name;
    field->set(source, value, context);
  }
  ASSERT_NE(source.clip, nullptr);
  EXPECT_EQ(source.clip->name, "bell_ring");
  EXPECT_FLOAT_EQ(source.volume, 0.3f);
  EXPECT_TRUE(source.loop);
  EXPECT_EQ(info->FindField("clip")->get(source), "bell_ring");

  // Each call is expected to return an empty string; the checks on the source's state in between
  // show that the operation took effect.
  EXPECT_EQ(e->registry().Call(source, "Play", {}, context), "");
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(e->registry().Call(source, "Pause", {}, context), "");
  EXPECT_TRUE(source.isPaused());
  EXPECT_EQ(e->registry().Call(source, "UnPause", {}, context), "");
  EXPECT_EQ(e->registry().Call(source, "PlayOneShot", {"door_chime", 1.0}, context), "");
  EXPECT_EQ(e->registry().Call(source, "Stop", {}, context), "");
  EXPECT_FALSE(source.isPlaying());
  EXPECT_NE(e->registry().Find("AudioListener"), nullptr);
}
