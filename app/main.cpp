#include <CLI/CLI.hpp>
#include <iostream>

#include "app/game.h"
#include "app/options.h"
#include "platform/desktop_device.h"
#include "platform/folders.h"
#include "platform/window.h"

int main(int argc, char** argv) try {
  using namespace latchkey;
  CLI::App command_line("Latchkey: thirty rooms to escape.", "latchkey");
  const std::optional<app::Options> options = app::read_options(command_line, argc, argv);
  if (!options) return 0;

  platform::Window window("Latchkey");
  window.set_icon(platform::share_folder() / "latchkey.svg");
  platform::DesktopDevice device(options->settings, options->data_folder,
                                 platform::share_folder() / "sounds");
  app::Game game(device, platform::Time::real);
  window.run(game.stage(), [&device] { return device.has_quit(); });
} catch (const std::exception& error) {
  std::cerr << "latchkey: " << error.what() << '\n';
  return 1;
}
