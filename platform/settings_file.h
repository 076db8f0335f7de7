#pragma once

#include <filesystem>

#include "runtime/settings.h"

namespace latchkey::platform {

/// Reads a file like settings.example.toml; what it leaves out keeps its value in `settings`.
/// Throws one line that names the file, the key and what was expected.
Settings read_settings(const std::filesystem::path& file, Settings settings = {});

}  // namespace latchkey::platform
