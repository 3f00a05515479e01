#pragma once
// What a component looks up in the world every frame (the player's vehicle, the settings, a
// button), kept from one frame to the next. It is looked up again only when the world's finds may
// answer differently (World::version moved on: something was attached, destroyed, enabled,
// disabled, activated, deactivated, re-parented, renamed or re-tagged) or the kept object is gone,
// so the kept answer is always the one a fresh look-up would give.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
class FindCache {
 public:
  // The kept answer, or `find()` (a T* or nullptr) when it has to be looked up again.
  template <class Find>
  T* Get(const World& world, Find&& find) {
    if (!valid_ || version_ != world.version() || (found_ && !kept_)) {
      kept_ = Ref<T>(find());
      found_ = static_cast<bool>(kept_);
      version_ = world.version();  // after the look-up: it may have made what it found
      valid_ = true;
    }
    return kept_.Get();
  }
  // The same for a list: the kept answer of `find()` (a std::vector<T*>).
  template <class Find>
  const std::vector<T*>& GetAll(const World& world, Find&& find) {
    if (!validAll_ || versionAll_ != world.version() || Lost()) {
      all_.clear();
      refs_.clear();
      for (T* t : find()) {
        all_.push_back(t);
        refs_.emplace_back(t);
      }
      versionAll_ = world.version();
      validAll_ = true;
    }
    return all_;
  }
  // Looks up again next time.
  void Forget() {
    valid_ = false;
    validAll_ = false;
  }

 private:
  bool Lost() const {
    for (const Ref<T>& r : refs_)
      if (!r) return true;
    return false;
  }

  Ref<T> kept_;
  std::uint64_t version_ = 0;
  bool valid_ = false;
  bool found_ = false;
  std::vector<T*> all_;  // the list handed out; refs_ say whether each one still lives
  std::vector<Ref<T>> refs_;
  std::uint64_t versionAll_ = 0;
  bool validAll_ = false;
};

}  // namespace engine
