/*
 * Checks how a material stores named properties, when a renderer stops sharing its material and
 * takes its own copy, and how materials are read from and written to JSON. The renderer test
 * follows one chain: a shared material is assigned, the first call to material() replaces it with
 * a copy, and later edits must stay in that copy. The codec test needs an engine because names are
 * looked up in its material library and warnings go to its log.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/MaterialCodec.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestEngine.h"

using namespace engine;
using nlohmann::json;

TEST(Material, NamedFloatsColoursAndTexturesAreKeptAndReported) {
  Material paint("BusPaint");
  EXPECT_FALSE(paint.HasProperty("_DirtAmount"));
  EXPECT_EQ(paint.GetFloat("_DirtAmount"), 0.0f) << "a missing number reads as 0";
  paint.SetFloat("_DirtAmount", 0.4f);
  paint.SetFloat("_Shine", 0.9f);
  // Writing a name a second time replaces its value, which is why floats() holds two entries after
  // three calls.
  paint.SetFloat("_DirtAmount", 0.6f);
  EXPECT_TRUE(paint.HasProperty("_DirtAmount"));
  EXPECT_FLOAT_EQ(paint.GetFloat("_DirtAmount"), 0.6f);
  EXPECT_FLOAT_EQ(paint.GetFloat("_Shine"), 0.9f);
  EXPECT_EQ(paint.floats().size(), 2u);

  // Neither name was set here. They stand for the color and mainTexture members, so they exist on
  // a new material, and a write by name must show in the member.
  EXPECT_TRUE(paint.HasProperty("_Color"));
  EXPECT_TRUE(paint.HasProperty("_MainTex"));
  paint.SetColor("_Color", {1, 0, 0, 1});
  EXPECT_EQ(paint.color, glm::vec4(1, 0, 0, 1));
  // A name without a member of its own is stored apart, so color has to stay red.
  paint.SetColor("_OutlineColor", {0, 1, 0, 1});
  EXPECT_EQ(paint.GetColor("_OutlineColor"), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(paint.color, glm::vec4(1, 0, 0, 1));

  auto wrap = std::make_shared<Texture>();
  wrap->name = "wrap_tiger";
  paint.SetTexture("_MainTex", wrap);
  EXPECT_EQ(paint.mainTexture, wrap);
  EXPECT_EQ(paint.GetTexture("_MainTex"), wrap);
  auto dirt = std::make_shared<Texture>();
  paint.SetTexture("_DirtTex", dirt);
  EXPECT_EQ(paint.GetTexture("_DirtTex"), dirt);
  EXPECT_EQ(paint.mainTexture, wrap);
  EXPECT_EQ(paint.GetTexture("_NoTex"), nullptr);

  paint.mainTextureOffset = {0.25f, 0.5f};
  paint.mainTextureScale = {2.0f, 1.0f};
  const Material copy = paint;
  EXPECT_EQ(copy.mainTextureOffset, glm::vec2(0.25f, 0.5f));
  EXPECT_FLOAT_EQ(copy.GetFloat("_Shine"), 0.9f);
}

TEST(Material, RendererMaterialIsCopiedOnFirstUseAndLeavesTheSharedOneAlone) {
  testing_support::TestEngine e;
  auto shared = std::make_shared<Material>("Paint");
  shared->SetFloat("_DirtAmount", 0.0f);
  GameObject& busA = e->world().CreateObject("BusA");
  GameObject& busB = e->world().CreateObject("BusB");
  auto& a = busA.AddComponent<MeshRenderer>();
  auto& b = busB.AddComponent<MeshRenderer>();
  a.materials = {shared};
  b.materials = {shared};

  // The copy takes the shared material's place in the renderer, so sharedMaterial() returns it
  // from here on. Edits through this reference would repaint both buses if the copy were not made.
  Material& own = a.material();
  own.SetFloat("_DirtAmount", 0.8f);
  own.color = {0.5f, 0.5f, 0.5f, 1.0f};
  EXPECT_FLOAT_EQ(shared->GetFloat("_DirtAmount"), 0.0f);
  EXPECT_EQ(shared->color, glm::vec4(1.0f));
  EXPECT_EQ(b.sharedMaterial(), shared) << "the other bus still draws the shared paint";
  EXPECT_EQ(&a.material(), &own) << "copied once, then the same copy";
  EXPECT_EQ(a.sharedMaterial().get(), &own);
  EXPECT_EQ(own.name, "Paint (Instance)");

  // A copy of the renderer shares what is drawn but makes its own copy when changed.
  GameObject& busC = e->world().Instantiate(busA);
  auto* c = busC.GetComponent<MeshRenderer>();
  ASSERT_NE(c, nullptr);
  // The first change on the new renderer has to copy again, although its material is already
  // busA's instance. Otherwise 0.1 would overwrite the 0.8 in own.
  c->material().SetFloat("_DirtAmount", 0.1f);
  EXPECT_FLOAT_EQ(own.GetFloat("_DirtAmount"), 0.8f);

  // Giving a new shared material drops the copy; the next change copies that one.
  auto chrome = std::make_shared<Material>("Chrome");
  // The reference own is not read after this call, because the renderer lets go of the copy it
  // refers to.
  a.SetSharedMaterial(chrome);
  a.material().SetFloat("_Shine", 1.0f);
  EXPECT_FALSE(chrome->HasProperty("_Shine"));

  GameObject& empty = e->world().CreateObject("Empty");
  auto& none = empty.AddComponent<MeshRenderer>();
  none.material().SetFloat("_Outline", 1.0f);
  EXPECT_EQ(none.materials.size(), 1u) << "a renderer without materials gets a white one";
}

TEST(MaterialCodec, ReadsMaterialsByNameOrInPlace) {
  testing_support::TestEngine e;
  auto paint = std::make_shared<Material>("BusPaintRed");
  e->assets().materials().Add(paint);
  const FieldContext context{&*e};
  using Codec = FieldCodec<std::shared_ptr<Material>>;
  // A name gives back the very object held by the library, not an equal copy, so users of that
  // name share later changes. JSON null reads as no material.
  EXPECT_EQ(Codec::Read("BusPaintRed", context), paint);
  EXPECT_EQ(Codec::Read(nullptr, context), nullptr);

  const auto sign = Codec::Read(json::parse(R"({"name": "StopSign", "shader": "Unlit", "color": [1, 0.5, 0, 1],
      "texture": "stop_sign", "textureOffset": [0.5, 0], "textureScale": [2, 2], "floats": {"_Shine": 0.25}})"),
                                context);
  EXPECT_EQ(sign->shader, "Unlit");
  EXPECT_EQ(sign->color, glm::vec4(1, 0.5f, 0, 1));
  ASSERT_NE(sign->mainTexture, nullptr);
  EXPECT_EQ(sign->mainTexture->name, "stop_sign");
  EXPECT_EQ(sign->mainTextureOffset, glm::vec2(0.5f, 0));
  EXPECT_EQ(sign->mainTextureScale, glm::vec2(2, 2));
  EXPECT_FLOAT_EQ(sign->GetFloat("_Shine"), 0.25f);
  // Comparing the written JSON covers the written properties at once and does not depend on both
  // reads returning the same object.
  const auto again = Codec::Read(Codec::Write(sign), context);
  EXPECT_EQ(Codec::Write(again), Codec::Write(sign));

  // An unknown name yields a white material and a warning, not null, so callers can still read
  // from the result.
  const auto missing = Codec::Read("NoSuchPaint", context);
  EXPECT_EQ(missing->color, glm::vec4(1.0f));
  EXPECT_TRUE(e->log().Contains("no material 'NoSuchPaint'"));
  // In turn: a bare number, a colour with two components, text where a float belongs, and a number
  // as texture name. Malformed values throw, unlike the unknown name above.
  for (const char* bad : {R"(42)", R"({"color": [1, 0]})", R"({"floats": {"_Shine": "high"}})", R"({"texture": 3})"})
    EXPECT_THROW(Codec::Read(json::parse(bad), context), FieldError) << bad;
}
