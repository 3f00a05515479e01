#pragma once
// Weak references to engine objects. A Ref reads as empty once its object has been destroyed,
// so "the field is empty or refers to a destroyed object" is a single test: `if (!ref)`.

#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a scene holds (game objects and components). Owned by the World through
// shared_ptr; everyone else holds a Ref.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) : std::enable_shared_from_this<Object>() {}  // a copy is a new object
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  // True once the object has been destroyed (at the end of the frame that asked for it).
  bool IsDestroyed() const { return destroyed_; }
  // True from the moment Destroy was asked until the object is gone.
  bool IsDestroyPending() const { return destroyPending_; }

 private:
  friend class World;
  bool destroyed_ = false;
  bool destroyPending_ = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Reset(object); }
  Ref(T& object) { Reset(&object); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  void Reset(T* object = nullptr) {
    if (object == nullptr || object->IsDestroyed()) {
      ptr_.reset();
      raw_ = nullptr;
      return;
    }
    auto base = static_cast<const Object*>(object)->weak_from_this().lock();
    ptr_ = base;
    raw_ = base ? object : nullptr;
  }

  // The object, or nullptr when empty or destroyed.
  T* Get() const {
    if (raw_ == nullptr || ptr_.expired()) return nullptr;
    return raw_->IsDestroyed() ? nullptr : raw_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::weak_ptr<const Object> ptr_;
  T* raw_ = nullptr;
};

}  // namespace engine
