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
  /// Its size on opening, unless the desktop decides otherwise.
  static constexpr int kWidth = 1200, kHeight = 720;

  /// Throws if there is no display.
  explicit Window(const char* title);

  /// If the picture cannot be read, the window keeps the icon that the desktop gave it.
  void set_icon(const std::filesystem::path& file);

  /// Returns when the window is closed, or once `finished`. The screen may hold the stage's picture
  /// already, at any size.
  void run(Stage& stage, Screen& screen, const std::function<bool()>& finished);

 private:
  using Cursor = std::unique_ptr<SDL_Cursor, FreeWith<SDL_FreeCursor>>;

  Point size() const;
  double frame_milliseconds() const;
  /// Copies to the window what has changed on the screen, or everything if it was `exposed`, and
  /// returns whether anything was copied.
  bool show(const Stage& stage, Screen& screen, bool exposed);
  void show_cursor(bool hand);

  Subsystem video_{SDL_INIT_VIDEO};
  std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>> window_;
  Cursor hand_;
};

}  // namespace latchkey::platform
