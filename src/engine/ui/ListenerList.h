#pragma once
// Listeners added in code that take the new value (a slider's float). A copy of a component
// (Instantiate) starts without them: they belong to the code that added them.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class ListenerList {
 public:
  ListenerList() = default;
  ListenerList(const ListenerList&) {}
  ListenerList& operator=(const ListenerList&) { return *this; }

  void Add(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  void Clear() { listeners_.clear(); }
  size_t size() const { return listeners_.size(); }
  void Invoke(Args... args) const {
    const auto copy = listeners_;  // a listener may add or remove listeners
    for (const auto& l : copy) l(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace engine
