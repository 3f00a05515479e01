/*
 * Converts field values to JSON and back, with the codec picked at compile time from the field's
 * type. Write gives a JSON value; Read checks the JSON kind before converting and throws
 * FieldError on a mismatch. Enumerations go through the int codec and vectors through their
 * element's codec, so range checks and error messages carry over to them.
 */
#pragma once
// How a component field of type T is read from and written to scene JSON. Each specialisation
// throws FieldError with a plain-words reason when the JSON value does not fit the field.

#include <nlohmann/json.hpp>

#include <climits>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Engine;
class GameObject;

struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a codec may need while reading a value: the engine (assets by name).
struct FieldContext {
  // The codecs here ignore it or pass it on to the element's codec; it may be null.
  Engine* engine = nullptr;
};

// Declared but not defined, so using a type without a codec fails to compile. The Enable parameter
// lets a specialisation cover a whole family of types, such as all enumerations.
template <class T, class Enable = void>
struct FieldCodec;  // no codec: the field cannot be registered

template <>
struct FieldCodec<bool> {
  static nlohmann::json Write(bool v) { return v; }
  static bool Read(const nlohmann::json& j, const FieldContext&) {
    if (!j.is_boolean()) throw FieldError("expected true or false");
    return j.get<bool>();
  }
};

template <>
struct FieldCodec<int> {
  static nlohmann::json Write(int v) { return v; }
  static int Read(const nlohmann::json& j, const FieldContext&) {
    // Large unsigned values are tested before any signed conversion: 18446744073709551615 read as
    // a signed 64-bit number would turn into -1 and pass the range check below.
    if (j.is_number_unsigned()) {
      if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) throw FieldError("integer out of range");
      return static_cast<int>(j.get<std::uint64_t>());
    }
    // A number written as 3.0 is stored as floating point, so it is refused here even though its
    // value is whole.
    if (!j.is_number_integer()) throw FieldError("expected a whole number");
    const auto v = j.get<std::int64_t>();
    if (v < INT_MIN || v > INT_MAX) throw FieldError("integer out of range");
    return static_cast<int>(v);
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static nlohmann::json Write(T v) { return v; }
  static T Read(const nlohmann::json& j, const FieldContext&) {
    // Whole numbers are accepted too, so 2 reads as 2.0.
    if (!j.is_number()) throw FieldError("expected a number");
    return j.get<T>();
  }
};

template <>
struct FieldCodec<std::string> {
  static nlohmann::json Write(const std::string& v) { return v; }
  static std::string Read(const nlohmann::json& j, const FieldContext&) {
    if (!j.is_string()) throw FieldError("expected a string");
    return j.get<std::string>();
  }
};

namespace detail {
// Fills N floats in a row from `out`; callers pass the address of a vector's x, whose components
// lie next to each other. A shorter or longer array is refused rather than padded or cut.
template <int N>
inline void ReadFloats(const nlohmann::json& j, float* out) {
  if (!j.is_array() || j.size() != N) throw FieldError("expected an array of " + std::to_string(N) + " numbers");
  for (int i = 0; i < N; ++i) {
    if (!j[i].is_number()) throw FieldError("expected an array of " + std::to_string(N) + " numbers");
    out[i] = j[i].get<float>();
  }
}
}  // namespace detail

template <>
struct FieldCodec<glm::vec2> {
  static nlohmann::json Write(const glm::vec2& v) { return {v.x, v.y}; }
  static glm::vec2 Read(const nlohmann::json& j, const FieldContext&) {
    glm::vec2 v;
    detail::ReadFloats<2>(j, &v.x);
    return v;
  }
};
template <>
struct FieldCodec<glm::vec3> {
  static nlohmann::json Write(const glm::vec3& v) { return {v.x, v.y, v.z}; }
  static glm::vec3 Read(const nlohmann::json& j, const FieldContext&) {
    glm::vec3 v;
    detail::ReadFloats<3>(j, &v.x);
    return v;
  }
};
// Colours are vec4 (r, g, b, a in 0..1).
template <>
struct FieldCodec<glm::vec4> {
  static nlohmann::json Write(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
  static glm::vec4 Read(const nlohmann::json& j, const FieldContext&) {
    glm::vec4 v;
    detail::ReadFloats<4>(j, &v.x);
    return v;
  }
};

// Enumerations are stored as their integer value.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static nlohmann::json Write(T v) { return static_cast<int>(v); }
  static T Read(const nlohmann::json& j, const FieldContext& c) { return static_cast<T>(FieldCodec<int>::Read(j, c)); }
};

// Exists only when the element type has a codec itself, which also makes nested vectors work.
template <class T>
struct FieldCodec<std::vector<T>, std::void_t<decltype(FieldCodec<T>::Write(std::declval<const T&>()))>> {
  static nlohmann::json Write(const std::vector<T>& v) {
    // Made an array explicitly, so an empty vector is written as [] and not as null, which Read
    // would refuse.
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : v) out.push_back(FieldCodec<T>::Write(e));
    return out;
  }
  static std::vector<T> Read(const nlohmann::json& j, const FieldContext& c) {
    if (!j.is_array()) throw FieldError("expected an array");
    std::vector<T> out;
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        out.push_back(FieldCodec<T>::Read(j[i], c));
      } catch (const FieldError& e) {
        // Each level puts its zero-based index in front: for nested int vectors, [[1, 2], [3,
        // "x"]] reports "element 1: element 1: expected a whole number".
        throw FieldError("element " + std::to_string(i) + ": " + e.what());
      }
    }
    return out;
  }
};

}  // namespace engine
