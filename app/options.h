#pragma once

#include <filesystem>
#include <optional>

#include "runtime/settings.h"

namespace CLI {
class App;
}

namespace latchkey::app {

/// What the command line tells the game and the probe alike.
struct Options {
  std::filesystem::path data_folder;
  Settings settings;
};

/// Adds the shared options to those that `command_line` has, and reads it and the settings file.
/// Returns nothing if it has answered --help or --version. Throws one line if anything is wrong.
std::optional<Options> read_options(CLI::App& command_line, int argc, const char* const* argv);

/// The settings of a player who has none: a level's walkthrough is its page in `share_folder`.
Settings default_settings(const std::filesystem::path& share_folder);

}  // namespace latchkey::app
