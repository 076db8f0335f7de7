#pragma once

#include "runtime/clip.h"

namespace latchkey::engine {

/// Makes a two-frame clip go dark again a quarter of a second after it is sent to its lit frame.
inline Clip& make_blink_button(Clip& button) {
  button.symbol = "Symbol121_90";
  button.on_frame(2, [&button] { button.after(250, [&button] { button.go_to(1); }); });
  return button;
}

}  // namespace latchkey::engine
