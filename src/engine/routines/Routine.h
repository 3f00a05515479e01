#pragma once
// Timed routines as C++20 coroutines. A component starts one with StartCoroutine:
//
//   Routine GameHandler::StartUp() {
//     co_await WaitForSeconds(0.2f);         // scaled game time: stands still while paused
//     Invoke([this] { HideLoadingScreen(); }, 2.0f);
//     co_await WaitUntil([this] { return ready; });
//   }
//
// A routine runs on the main thread between the frame's phases; see docs/update-order.md.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Until, EndOfFrame, FixedStep };
  Kind kind = Kind::None;
  double seconds = 0.0;             // requested duration (seconds kinds)
  std::function<bool()> condition;  // Until
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of scaled game time (stands still while the time scale is 0).
inline detail::WaitAwaiter WaitForSeconds(double seconds) { return {{RoutineWait::Kind::ScaledSeconds, seconds, {}}}; }
// Waits `seconds` of real time, whatever the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
  return {{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
// Continues in the next frame, after Update.
inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0.0, {}}}; }
// Continues at the end of this frame, after LateUpdate and rendering.
inline detail::WaitAwaiter WaitForEndOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0.0, {}}}; }
// Continues after the next physics step.
inline detail::WaitAwaiter WaitForFixedUpdate() { return {{RoutineWait::Kind::FixedStep, 0.0, {}}}; }
// Checks `condition` once a frame after Update and continues when it holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {{RoutineWait::Kind::Until, 0.0, std::move(condition)}};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}

}  // namespace engine
