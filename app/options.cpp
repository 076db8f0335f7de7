/*
 * Turns the command line and the settings file into one Options value. Default paths are set
 * first, the command line may replace them, and the settings file is then read with
 * default_settings as its base.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "platform/addresses.h"
#include "platform/folders.h"
#include "platform/settings_file.h"
#include "runtime/module.h"

namespace latchkey::app {

namespace fs = std::filesystem;

std::optional<Options> read_options(CLI::App& command_line, int argc, const char* const* argv) {
  std::string data = platform::user_data_folder();
  std::string settings = platform::user_config_folder() / "settings.toml";
  command_line.set_version_flag("--version", "Latchkey " LATCHKEY_VERSION);
  command_line.add_option("--data", data, "Where progress is kept (" + data + ")")
      ->option_text("DIR");
  const CLI::Option* const chosen =
      command_line.add_option("--settings", settings, "The settings to use (" + settings + ")")
          ->option_text("FILE");
  try {
    command_line.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // CLI11 reports --help and --version by throwing Success, which derives from ParseError, so it
    // has to be caught first.
    command_line.exit(request);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(std::string(error.what()) + " (see --help)");
  }

  // With an error code, exists does not throw: a path that cannot be examined counts as absent.
  std::error_code unknown;
  if (data.empty() || (fs::exists(data, unknown) && !fs::is_directory(data))) {
    throw std::runtime_error("--data: expected a folder, not \"" + data + "\"");
  }
  Options options{data, default_settings(platform::share_folder())};
  // A file named with --settings is read without this check, while a missing default file leaves
  // the defaults in force.
  if (*chosen || fs::exists(settings, unknown)) {
    options.settings = platform::read_settings(settings, options.settings);
  }
  return options;
}

Settings default_settings(const fs::path& share_folder) {
  Settings settings;
  for (int level = 1; level <= kLevelCount; ++level) {
    const fs::path page = share_folder / "walkthroughs" / (module_name(level) + ".html");
    if (fs::exists(page)) settings.walkthroughs[level] = platform::file_address(page);
  }
  return settings;
}

}  // namespace latchkey::app
