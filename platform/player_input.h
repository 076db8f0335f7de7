#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/stage.h"

namespace latchkey::platform {

/// Turns SDL's events into the stage's: one pointer, the back key and deactivation. The pointer is
/// the left mouse button or the first finger, whichever went down first.
class PlayerInput {
 public:
  explicit PlayerInput(Stage& stage) : stage_(stage) {}

  /// `window_size` is in the units of the mouse's events.
  void handle(const SDL_Event& event, Point window_size);

 private:
  void handle_mouse(const SDL_Event& event, Point window_size);
  void handle_finger(const SDL_TouchFingerEvent& event);

  Stage& stage_;
  bool button_down_ = false;
  std::optional<SDL_FingerID> finger_;
};

}  // namespace latchkey::platform
