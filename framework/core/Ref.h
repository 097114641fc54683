#pragma once
// Shared references to framework objects. Reference objects (dates, model
// objects, arrays) are shared, and identity matters: two variables may hold
// the same object. Dereferencing nil raises NilObjectException, as calling a
// method of nil does in the framework.

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/RuntimeException.h"

namespace fw {

template <class T>
class Ref : public std::shared_ptr<T> {
 public:
  using std::shared_ptr<T>::shared_ptr;
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: nil converts implicitly, as in the framework
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const std::shared_ptr<U>& other) : std::shared_ptr<T>(other) {}  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(std::shared_ptr<U>&& other) : std::shared_ptr<T>(std::move(other)) {}  // NOLINT

  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

 private:
  T& Checked() const {
    T* p = this->get();
    if (p == nullptr) throw NilObjectException();
    return *p;
  }
};

// New<T>(args...) makes a new reference object.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

}  // namespace fw
