// The one manager of the run: how it registers, what it carries across scene loads, how a later
// copy removes itself, and how scene files and scripts reach its fields and operations.

#include <gtest/gtest.h>

#include <typeindex>

#include "engine/core/Registry.h"
#include "game/core/RainSoundSystem.h"
#include "game/core/SoundManagerWorld.h"

using game::SoundManager;
using game::SoundType;
using sound_test::ClipName;
using sound_test::SoundWorld;

// The fixture has already loaded SoundFirst with LoadNow, so no frame has to run before the
// manager is registered. "Road" comes from the same scene and acts as the control: only the
// manager may be marked persistent, not everything beside it.
TEST(SoundManagerLifecycle, TheFirstManagerRegistersAndSurvivesSceneLoads) {
  SoundWorld w;
  ASSERT_TRUE(SoundManager::Instance);
  EXPECT_TRUE(w.manager().SoumdManagerAvailable);
  EXPECT_TRUE(w.world().IsPersistent(w.manager().gameObject()));
  EXPECT_FALSE(w.world().IsPersistent(*w.world().Find("Road")));
}

TEST(SoundManagerLifecycle, ASceneLoadKeepsTheManagerItsEmittersAndItsMusicAndDropsTheScenesEmitters) {
  SoundWorld w;
  // A Ref turns false once its object is destroyed, so keeping one here lets the later checks tell
  // a surviving manager from a replacement that merely took its place.
  engine::Ref<SoundManager> first = SoundManager::Instance;
  w.manager().PlayMusicLoop(SoundType::GamePlayMusic);
  w.manager().PlayandGenerateSound(SoundType::TrainJunction);
  w.manager().PlayandGenerateSound(SoundType::CoinAdd);
  w.manager().PlayandGenerateSound(SoundType::Reverse);
  w.manager().PlayandGenerateSound(SoundType::TireFlat);
  w.manager().PlayandGenerateSound(SoundType::FuelRefeling);
  engine::Ref<engine::GameObject> reversing = w.manager().ReverseSound;

  w.e->scenes().LoadScene("SoundSecond");
  // Two frames are needed: the new scene is built at the end of the first, and its own manager
  // copy is gone at the end of the second. Only then do lookups by name and by Instance see the
  // settled state.
  w.e.Frames(2);
  ASSERT_EQ(w.e->scenes().activeSceneName(), "SoundSecond");
  ASSERT_NE(w.world().Find("Depot"), nullptr);
  EXPECT_EQ(w.world().Find("Road"), nullptr);

  ASSERT_TRUE(first);
  EXPECT_EQ(SoundManager::Instance, first);
  // Emitters parented to the manager travel with it, while those standing at the root of the scene
  // are lost with the scene. This is why some names are looked up among the manager's children and
  // others among the roots.
  EXPECT_EQ(w.ManagerChildren("Sounds(Clone)").size(), 2u);
  EXPECT_TRUE(reversing);
  EXPECT_EQ(w.manager().ReverseSound, reversing);
  // The names without "(Clone)" are listed too, so an object left at the root under its plain name
  // would fail the test as well.
  for (const char* gone : {"TireFlat(Clone)", "Fuel(Clone)", "Sounds", "ReverseSound", "TireFlat", "Fuel"})
    EXPECT_TRUE(w.Roots(gone).empty()) << gone;

  // The level's track goes on, so the menu's request for its music changes nothing.
  EXPECT_TRUE(w.music().isPlaying());
  w.manager().PlayMusicLoop(SoundType::MenuMusic);
  EXPECT_EQ(ClipName(w.music()), "GamePlayMusic");
  // HeardClips sorts its result, so the expected names stand in alphabetical order, not in the
  // order of the requests. The tire and fuel clips must be missing: their voices end with their
  // emitters.
  EXPECT_EQ(w.HeardClips(), (std::vector<std::string>{"CoinAddingSound", "GamePlayMusic", "Reverse", "TrainJunction"}));

  // An emitter's lifetime runs on across the load.
  w.Seconds(3.2);
  // 3.2 s is 192 frames. By then one of the two emitters has expired and the other has not, so the
  // load neither froze the lifetimes nor cut them all short.
  EXPECT_EQ(w.ManagerChildren("Sounds(Clone)").size(), 1u);
}

TEST(SoundManagerLifecycle, AManagerInALaterSceneDestroysItselfAndLeavesTheFirstInCharge) {
  SoundWorld w;
  engine::Ref<SoundManager> first = SoundManager::Instance;
  w.e->scenes().LoadScene("SoundSecond");
  w.e.Frames(1);  // the new scene is built at the end of this frame; its copy goes at the end of the next
  engine::Ref<SoundManager> copy;
  // The copy never becomes Instance, so it can only be found by type. Whichever manager is not the
  // first one is the copy.
  for (SoundManager* m : w.world().FindObjectsOfType<SoundManager>(true))
    if (m != first.Get()) copy = m;
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->SoumdManagerAvailable);
  EXPECT_FALSE(w.world().IsPersistent(copy->gameObject()));
  // This has to be taken while the copy still exists; afterwards there is no manager left through
  // which its source could be reached.
  engine::Ref<engine::GameObject> copyMusic = copy->BgAudioSource->gameObject();

  w.e.Frames(1);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(copyMusic) << "the copy's sources go with it";
  EXPECT_EQ(w.world().FindObjectsOfType<SoundManager>(true).size(), 1u);
  EXPECT_EQ(SoundManager::Instance, first);
  EXPECT_TRUE(w.manager().SoumdManagerAvailable);
}

TEST(SoundManagerLifecycle, TheInstanceEmptiesWhenItsEngineEndsAndTheNextEnginesManagerTakesOver) {
  {
    // The inner block ends this engine before the next one is built. Instance is shared by the
    // process, so two worlds alive together would compete for it.
    SoundWorld w;
    ASSERT_TRUE(SoundManager::Instance);
  }
  EXPECT_FALSE(SoundManager::Instance);
  SoundWorld next;
  ASSERT_TRUE(SoundManager::Instance);
  // Comparing addresses proves that Instance points at the new world's object; a non-empty
  // Instance alone would not show which engine it belongs to.
  EXPECT_EQ(&SoundManager::Instance->gameObject(), next.world().Find("SoundManager"));
  EXPECT_TRUE(next.manager().SoumdManagerAvailable);
}

TEST(SoundManagerLifecycle, ThePrefabGivesEveryRegisteredClipFieldTheClipOfItsName) {
  SoundWorld w;
  const engine::TypeInfo* info = w.e->registry().Find("SoundManager");
  ASSERT_NE(info, nullptr);
  int clips = 0;
  for (const engine::FieldInfo& field : info->fields) {
    // Fields of other types, such as the volumes and the audio sources, are passed over, so the
    // check covers clip fields only and takes in a newly registered clip without a change here.
    if (field.valueType != std::type_index(typeid(SoundManager::Clip))) continue;
    ++clips;
    EXPECT_EQ(field.get(w.manager()), field.name) << field.name;
  }
  // The count keeps the loop honest: if no field matched the clip type, every check above would be
  // skipped and the test would still pass. Adding or removing a registered clip field means
  // changing this number.
  EXPECT_EQ(clips, 73);  // six music tracks and 67 effects
  EXPECT_FLOAT_EQ(w.manager().BgMainMenuVolume, sound_test::kMenuVolume);
  EXPECT_FLOAT_EQ(w.manager().BgGamePlayVolume, sound_test::kLevelVolume);
  EXPECT_EQ(w.music().clip, nullptr) << "the music source starts empty";
}

TEST(SoundManagerLifecycle, ScriptsReachTheOperationsByNameWithTheSoundsValue) {
  SoundWorld w;
  engine::Registry& registry = w.e->registry();
  const engine::FieldContext context{&*w.e};
  // Registry::Call returns an error text, and an empty one means that the operation was found and
  // accepted its arguments. Sounds are passed as the plain number of their SoundType, so
  // renumbering the enum breaks these calls.
  auto call = [&](std::string_view op, std::vector<nlohmann::json> args) {
    EXPECT_EQ(registry.Call(w.manager(), op, args, context), "") << op;
  };
  call("PlayMusicLoop", {1});  // MenuMusic
  EXPECT_EQ(ClipName(w.music()), "MainMenuMusic");
  call("ChangeBgVolume", {0.25});
  EXPECT_FLOAT_EQ(w.music().volume, 0.25f);
  call("PauseMusic", {});
  EXPECT_TRUE(w.music().isPaused());
  call("UnPauseMusic", {});
  call("StopMusic", {});
  EXPECT_FALSE(w.music().isPlaying());
  call("PlaySingleSFX", {10});  // TurnLeft
  EXPECT_EQ(ClipName(w.effects()), "TurnLeft");
  call("PlayandGenerateSound", {64});  // TireFlat
  // The emitter is looked for among the root objects because this sound is not parented to the
  // manager.
  EXPECT_EQ(w.Roots("TireFlat(Clone)").size(), 1u);
}

TEST(SoundManagerLifecycle, TheRainHolderBindsItsSourceFromTheScene) {
  SoundWorld w;
  // The "rain" reference names the object "Weather", which is the holder's own object, and it must
  // resolve to the AudioSource on it.
  w.AddTextScene("Rainy", R"({"objects": [{"name": "Weather", "components": [
      {"type": "AudioSource", "fields": {"clip": "Rain", "loop": true, "playOnAwake": false}},
      {"type": "RainSoundSystem", "fields": {"rain": {"ref": "Weather"}}}]}]})");
  ASSERT_TRUE(w.e->scenes().LoadNow("Rainy"));
  auto* holder = w.world().FindObjectOfType<game::RainSoundSystem>();
  ASSERT_NE(holder, nullptr);
  ASSERT_TRUE(holder->rain);
  EXPECT_EQ(ClipName(*holder->rain), "Rain");
  EXPECT_TRUE(holder->rain->loop);
}
