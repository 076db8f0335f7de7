#include <CLI/CLI.hpp>
#include <future>
#include <iostream>

#include "app/game.h"
#include "app/options.h"
#include "platform/desktop_device.h"
#include "platform/folders.h"
#include "platform/window.h"

namespace {

using namespace latchkey;

/// The game and its first picture, at the size that the window opens at.
struct Start {
  explicit Start(Device& device) : game(device, platform::Time::real) { screen.draw(game.stage()); }

  app::Game game;
  Screen screen{platform::Window::kWidth, platform::Window::kHeight};
};

}  // namespace

int main(int argc, char** argv) try {
  CLI::App command_line("Latchkey: thirty rooms to escape.", "latchkey");
  const std::optional<app::Options> options = app::read_options(command_line, argc, argv);
  if (!options) return 0;

  const std::filesystem::path share = platform::share_folder();
  platform::DesktopDevice device(options->settings, options->data_folder, share / "sounds");
  // The game starts while SDL opens the window, which it must do on this thread. Until the game is
  // handed over, this thread leaves the device alone.
  std::future<std::unique_ptr<Start>> starting =
      std::async(std::launch::async, [&device] { return std::make_unique<Start>(device); });
  platform::Window window("Latchkey");
  window.set_icon(share / "latchkey.svg");
  const std::unique_ptr<Start> start = starting.get();
  window.run(start->game.stage(), start->screen, [&device] { return device.has_quit(); });
} catch (const std::exception& error) {
  std::cerr << "latchkey: " << error.what() << '\n';
  return 1;
}
