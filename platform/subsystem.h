#pragma once

#include <SDL.h>

namespace latchkey::platform {

/// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
  }

  bool running() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace latchkey::platform
