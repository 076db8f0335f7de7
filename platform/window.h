#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>

#include "platform/subsystem.h"
#include "runtime/screen.h"

namespace latchkey::platform {

/// The game's window, and the loop that feeds a stage with real time and input and shows it. The
/// loop sleeps until the stage has something to do, and never turns faster than the display.
class Window {
 public:
  /// Throws if there is no display.
  explicit Window(const char* title);

  /// If the picture cannot be read, the window keeps the icon that the desktop gave it.
  void set_icon(const std::filesystem::path& file);

  /// Returns when the window is closed, or once `finished`.
  void run(Stage& stage, const std::function<bool()>& finished);

 private:
  using Cursor = std::unique_ptr<SDL_Cursor, FreeWith<SDL_FreeCursor>>;

  Point size() const;
  double frame_milliseconds() const;
  /// Copies to the window what has changed, or everything if it was `exposed`.
  void show(const Stage& stage, bool exposed);
  void show_cursor(bool hand);

  Subsystem video_{SDL_INIT_VIDEO};
  std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>> window_;
  Cursor hand_;
  Screen screen_{1, 1};
};

}  // namespace latchkey::platform
