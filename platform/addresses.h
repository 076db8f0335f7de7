#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace latchkey::platform {

/// Whether it is an http or https address.
bool is_web_address(std::string_view address);

/// Whether it is a web or file address. Any other kind could start a program of its own choosing.
bool may_open(std::string_view address);

std::string file_address(const std::filesystem::path& file);

}  // namespace latchkey::platform
