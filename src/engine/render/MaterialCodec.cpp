/*
 * Converts material fields to and from JSON. Reading takes null for no material, a string for a
 * shared one from the library, or an object for a new material built key by key. Bad input is
 * reported by throwing FieldError, with the key's name added where a single key is at fault.
 */
#include "engine/render/MaterialCodec.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/render/MaterialLibrary.h"

namespace engine {

namespace {

using nlohmann::json;

// Called only when a material or texture is looked up by name, so an in-place material without a
// texture can be read with no engine in the context.
Engine& EngineFor(const FieldContext& context) {
  if (context.engine == nullptr) throw FieldError("materials cannot be looked up here");
  return *context.engine;
}

// The fallback covers a missing key only; a key that is present but malformed throws. The error is
// rethrown with the key in front, so a bad colour reads as 'color': followed by the codec's own
// message.
template <class T>
T ReadKey(const json& j, const char* key, const T& fallback, const FieldContext& context) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  try {
    return FieldCodec<T>::Read(*it, context);
  } catch (const FieldError& e) {
    throw FieldError(std::string("'") + key + "': " + e.what());
  }
}

std::shared_ptr<Material> ReadInline(const json& j, const FieldContext& context) {
  // The fresh material supplies the fallbacks below, so an empty object gives the "Standard"
  // shader, white, no offset and a scale of 1.
  auto m = std::make_shared<Material>();
  m->name = ReadKey<std::string>(j, "name", "", context);
  m->shader = ReadKey<std::string>(j, "shader", m->shader, context);
  m->color = ReadKey<glm::vec4>(j, "color", m->color, context);
  m->mainTextureOffset = ReadKey<glm::vec2>(j, "textureOffset", m->mainTextureOffset, context);
  m->mainTextureScale = ReadKey<glm::vec2>(j, "textureScale", m->mainTextureScale, context);
  // A null texture means the same as a missing one, which lets the output of Write be read back.
  if (auto texture = j.find("texture"); texture != j.end() && !texture->is_null()) {
    if (!texture->is_string()) throw FieldError("'texture' must be a texture name");
    m->mainTexture = EngineFor(context).assets().GetTexture(texture->get<std::string>());
  }
  if (auto floats = j.find("floats"); floats != j.end()) {
    if (!floats->is_object()) throw FieldError("'floats' must be an object of numbers");
    for (const auto& [property, value] : floats->items()) {
      if (!value.is_number()) throw FieldError("'floats." + property + "' must be a number");
      m->SetFloat(property, value.get<float>());
    }
  }
  return m;
}

}  // namespace

// A shared material is also written out in full, so reading it back gives a separate material, no
// longer the library's.
json FieldCodec<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& m) {
  if (!m) return nullptr;
  json floats = json::object();
  for (const auto& [property, value] : m->floats()) floats[property] = value;
  return {{"name", m->name},
          {"shader", m->shader},
          {"color", FieldCodec<glm::vec4>::Write(m->color)},
          {"texture", m->mainTexture ? json(m->mainTexture->name) : json(nullptr)},
          {"textureOffset", FieldCodec<glm::vec2>::Write(m->mainTextureOffset)},
          {"textureScale", FieldCodec<glm::vec2>::Write(m->mainTextureScale)},
          {"floats", floats}};
}

std::shared_ptr<Material> FieldCodec<std::shared_ptr<Material>>::Read(const json& j, const FieldContext& context) {
  if (j.is_null()) return nullptr;
  if (j.is_string()) return EngineFor(context).assets().materials().Get(j.get<std::string>());
  if (!j.is_object()) throw FieldError("expected a material name or a material");
  return ReadInline(j, context);
}

}  // namespace engine
