/*
 * Turns SDL's mouse, touch, key and window events into calls on the stage, which knows a single
 * pointer. Whichever of the left button and a finger goes down first holds that pointer until it
 * is released, and the other's events are dropped meanwhile.
 */
#include "platform/player_input.h"

namespace latchkey::platform {
namespace {

Point on_stage(double share_across, double share_down) {
  return {share_across * kStageArea.width, share_down * kStageArea.height};
}

}  // namespace

void PlayerInput::handle(const SDL_Event& event, Point window_size) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL can report one touch both as a finger and as a mouse. This check and the one for
      // fingers below keep it from pressing twice.
      if (!finger_) handle_mouse(event, window_size);
      break;
    case SDL_FINGERMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      if (!button_down_) handle_finger(event.tfinger);
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      // A key that is held down counts once.
      if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) stage_.back_key();
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && !finger_) stage_.pointer_leave();
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) stage_.deactivate();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      stage_.deactivate();
      break;
  }
}

void PlayerInput::handle_mouse(const SDL_Event& event, Point window_size) {
  // Mouse places are divided by the window's size, so 200 in a width of 800 is 0.25 across.
  // Fingers come as such shares already.
  const auto place = [window_size](const auto& mouse) {
    return on_stage(mouse.x / window_size.x, mouse.y / window_size.y);
  };
  if (event.type == SDL_MOUSEMOTION) return stage_.pointer_move(place(event.motion));
  if (event.button.button != SDL_BUTTON_LEFT) return;
  button_down_ = event.type == SDL_MOUSEBUTTONDOWN;
  button_down_ ? stage_.pointer_down(place(event.button)) : stage_.pointer_up(place(event.button));
}

void PlayerInput::handle_finger(const SDL_TouchFingerEvent& event) {
  const Point at = on_stage(event.x, event.y);
  // A second finger is ignored until the first one lifts.
  if (event.type == SDL_FINGERDOWN && !finger_) {
    finger_ = event.fingerId;
    stage_.pointer_down(at);
  } else if (event.type == SDL_FINGERMOTION && finger_ == event.fingerId) {
    stage_.pointer_move(at);
  } else if (event.type == SDL_FINGERUP && finger_ == event.fingerId) {
    finger_.reset();
    stage_.pointer_up(at);
  }
}

}  // namespace latchkey::platform
