#pragma once
// Game maths with the usual game-engine meanings: angles in degrees, Euler angles applied
// Z, then X, then Y; Lerp clamps its factor to 0..1.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::math {

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

float Clamp01(float v);
float Clamp(float v, float lo, float hi);
float Lerp(float a, float b, float t);  // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);  // 0..1, 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
float LerpAngle(float a, float b, float t);     // degrees, the short way round
float DeltaAngle(float current, float target);  // degrees, in -180..180
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
float PingPong(float t, float length);
float Repeat(float t, float length);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);

glm::quat Euler(const glm::vec3& degrees);  // Z, then X, then Y
glm::vec3 EulerAngles(const glm::quat& q);  // degrees, each in 0..360
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);  // t clamped to 0..1
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
float Angle(const glm::quat& a, const glm::quat& b);  // degrees, 0..180
float Angle(const glm::vec3& a, const glm::vec3& b);  // degrees, 0..180

}  // namespace engine::math
