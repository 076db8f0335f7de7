/*
 * Opens addresses through SDL in the system's own program, and writes trace lines, failures to
 * open included, to standard error.
 */
#include "platform/desktop_device.h"

#include <SDL.h>

#include <iostream>

namespace latchkey::platform {

void DesktopDevice::trace(std::string_view line) { std::cerr << line << '\n'; }

void DesktopDevice::open(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) trace("Cannot open " + address + ": " + SDL_GetError());
}

}  // namespace latchkey::platform
