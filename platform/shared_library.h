#pragma once

#include <dlfcn.h>

namespace latchkey::platform {

/// A library loaded on first need rather than before `main`, as SDL does with its own: those that
/// the program links to are all loaded before its first picture, some with dozens of their own.
/// It stays loaded, as a library may leave threads and handlers behind.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}

  /// Points `function` to the library's function of that name, or to null if it has none.
  template <typename Function>
  void find(Function*& function, const char* name) {
    void* const found = handle_ ? dlsym(handle_, name) : nullptr;
    complete_ &= found != nullptr;
    function = reinterpret_cast<Function*>(found);
  }

  /// Whether the library and every function asked for were found.
  bool complete() const { return complete_; }

 private:
  void* handle_;
  bool complete_ = true;
};

}  // namespace latchkey::platform
