#pragma once

#include <filesystem>

namespace latchkey::platform {

/// The game's art, levels and sounds: share/latchkey beside the program, or one folder up.
/// Throws if it is in neither place.
std::filesystem::path share_folder();

// The player's own, by the XDG convention. Neither need exist.
std::filesystem::path user_data_folder();
std::filesystem::path user_config_folder();

}  // namespace latchkey::platform
