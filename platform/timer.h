#pragma once

#include "runtime/stage.h"

namespace latchkey::platform {

/// One timer on stage time for something that is not a clip. It ends with its owner, and setting it
/// again cancels what it was set to.
class Timer {
 public:
  explicit Timer(Stage& stage) : root_(stage.root()) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { root_.cancel(id_); }

  void after(double milliseconds, Action action) {
    root_.cancel(id_);
    id_ = root_.after(milliseconds, std::move(action));
  }

 private:
  Clip& root_;
  TimerId id_ = 0;
};

}  // namespace latchkey::platform
