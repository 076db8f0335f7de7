/*
 * Finds the game's shared data near the running program, and works out the player's data and
 * config paths from the environment without making them.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace latchkey::platform {
namespace {

namespace fs = std::filesystem;

fs::path from_environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

fs::path user_folder(const char* variable, const char* under_home) {
  // An unset, empty or relative path is passed over: with HOME=/home/me and no XDG_DATA_HOME, the
  // data folder is /home/me/.local/share/latchkey.
  const fs::path chosen = from_environment(variable);
  return (chosen.is_absolute() ? chosen : from_environment("HOME") / under_home) / "latchkey";
}

}  // namespace

fs::path share_folder() {
  // The link names the program's real place, whatever the working folder: for /opt/game/bin/play
  // it is /opt/game/bin, then /opt/game.
  const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& folder : {beside, beside.parent_path()}) {
    if (fs::is_directory(folder / "share/latchkey")) return folder / "share/latchkey";
  }
  throw std::runtime_error("expected the game's data in " + (beside / "share/latchkey").string());
}

fs::path user_data_folder() { return user_folder("XDG_DATA_HOME", ".local/share"); }

fs::path user_config_folder() { return user_folder("XDG_CONFIG_HOME", ".config"); }

}  // namespace latchkey::platform
