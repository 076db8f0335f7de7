#include "platform/window.h"

#include <fmt/format.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/heap.h"
#include "platform/player_input.h"

namespace latchkey::platform {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kLeastWidth = 400, kLeastHeight = 240;

/// Of a longer stall, such as the machine's sleep, the game lives through only this much.
constexpr Milliseconds kLongestStep{500};

/// Once the screen has stood still for this many frames, the window wakes for only every fourth
/// frame, and shows what it brings a little late, as an idle game should cost next to nothing.
/// Input still wakes it at once, and the game's own time runs as before. Between levels, the game
/// then gives back the memory that drawing left free.
constexpr int kQuietFramesBeforeDrowsing = 8, kFramesPerDrowsyWake = 4;

[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

bool driver_is(std::string_view name) { return SDL_GetCurrentVideoDriver() == name; }

/// With no display SDL falls back, unasked, on a driver that shows nothing.
bool shows_nothing() {
  return (driver_is("offscreen") || driver_is("dummy")) && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void set_hints() {
  // The picture is finished before SDL gets it, and X11 takes it without the cost of OpenGL.
  if (driver_is("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

void copy_pixels(cairo_surface_t* from, SDL_Surface& to, const SDL_Rect& box) {
  const int stride = cairo_image_surface_get_stride(from);
  SDL_ConvertPixels(
      box.w, box.h, SDL_PIXELFORMAT_XRGB8888,
      cairo_image_surface_get_data(from) + box.y * stride + box.x * 4, stride, to.format->format,
      static_cast<char*>(to.pixels) + box.y * to.pitch + box.x * to.format->BytesPerPixel,
      to.pitch);
}

}  // namespace

Window::Window(const char* title) {
  if (!video_.running() || shows_nothing()) {
    throw std::runtime_error("there is no display to open a window on (is DISPLAY set?)");
  }
  set_hints();
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                 kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail("open a window");
  SDL_SetWindowMinimumSize(window_.get(), kLeastWidth, kLeastHeight);
  SDL_EnableScreenSaver();
  SDL_StopTextInput();
  hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

void Window::set_icon(const std::filesystem::path& file) {
  const std::unique_ptr<GdkPixbuf, FreeWith<g_object_unref>> picture(
      gdk_pixbuf_new_from_file(file.c_str(), nullptr));
  if (!picture || !gdk_pixbuf_get_has_alpha(picture.get())) return;
  const std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(
          gdk_pixbuf_get_pixels(picture.get()), gdk_pixbuf_get_width(picture.get()),
          gdk_pixbuf_get_height(picture.get()), 32, gdk_pixbuf_get_rowstride(picture.get()),
          SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::run(Stage& stage, Screen& screen, const std::function<bool()>& finished) {
  PlayerInput input(stage);
  bool exposed = true;  // The window has none of the screen yet.
  int quiet_frames = 0;
  for (Clock::time_point last = Clock::now();;) {
    const Clock::time_point now = Clock::now();
    stage.advance(std::min<Milliseconds>(now - last, kLongestStep).count());
    last = now;
    if (finished()) return;
    const bool changed = show(stage, screen, std::exchange(exposed, false));
    show_cursor(stage.shows_hand_cursor());

    quiet_frames = changed ? 0 : quiet_frames + 1;
    if (quiet_frames == kQuietFramesBeforeDrowsing) give_back_freed_memory();
    const int frames = quiet_frames >= kQuietFramesBeforeDrowsing ? kFramesPerDrowsyWake : 1;
    const double idle = stage.tweening() ? 0
                                         : stage.next_event(frames) - stage.now() -
                                               Milliseconds(Clock::now() - now).count();
    // Waiting asks SDL for input once, and returns at once with the first of it.
    SDL_Event event;
    for (bool has = idle >= 1 ? SDL_WaitEventTimeout(&event, int(std::ceil(idle)))
                              : SDL_PollEvent(&event);
         has; has = !finished() && SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return;
      exposed |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
      input.handle(event, size());
      quiet_frames = 0;
    }
    std::this_thread::sleep_until(now + Milliseconds(frame_milliseconds()));
  }
}

Point Window::size() const {
  int width, height;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {double(width), double(height)};
}

double Window::frame_milliseconds() const {
  constexpr int kUsualRate = 60;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return 1000.0 / std::max(mode.refresh_rate, kUsualRate);
}

bool Window::show(const Stage& stage, Screen& screen, bool exposed) {
  if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return false;
  SDL_Surface* const target = SDL_GetWindowSurface(window_.get());
  if (!target) fail("draw in the window");
  if (target->w != cairo_image_surface_get_width(screen.surface()) ||
      target->h != cairo_image_surface_get_height(screen.surface())) {
    screen.resize(target->w, target->h);
  }
  const Rect changed = screen.draw(stage);
  const SDL_Rect box =
      exposed ? target->clip_rect
              : SDL_Rect{int(changed.x), int(changed.y), int(changed.width), int(changed.height)};
  if (SDL_RectEmpty(&box)) return false;
  copy_pixels(screen.surface(), *target, box);
  SDL_UpdateWindowSurfaceRects(window_.get(), &box, 1);
  return true;
}

void Window::show_cursor(bool hand) {
  SDL_Cursor* const wanted = hand ? hand_.get() : SDL_GetDefaultCursor();
  if (wanted && wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

}  // namespace latchkey::platform
