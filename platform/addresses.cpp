/*
 * Tells by its scheme whether an address may be opened, and turns a path into a file address.
 */
#include "platform/addresses.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace latchkey::platform {
namespace {

bool has_scheme(std::string_view address, std::string_view scheme) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return address.size() > scheme.size() &&
         std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lower) &&
         std::ranges::none_of(address, [](unsigned char c) { return std::iscntrl(c); });
}

}  // namespace

bool is_web_address(std::string_view address) {
  return has_scheme(address, "http://") || has_scheme(address, "https://");
}

bool may_open(std::string_view address) {
  return is_web_address(address) || has_scheme(address, "file://");
}

std::string file_address(const std::filesystem::path& file) {
  std::string address = "file://";
  for (const unsigned char c : std::filesystem::absolute(file).string()) {
    const bool plain = std::isalnum(c) || std::string_view("/-._~").find(c) != std::string::npos;
    address += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return address;
}

}  // namespace latchkey::platform
