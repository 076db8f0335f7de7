#pragma once

#include <memory>

namespace latchkey {

/// Points at a clip that someone else owns, and turns null when that clip ends.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& clip) : clip_(&clip), life_(clip.life()) {}

  T* get() const { return life_.expired() ? nullptr : clip_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* clip_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace latchkey
