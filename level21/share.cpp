/*
 * Makes the share buttons by joining a page from the settings to a query about the game. The order
 * of the offers is the order of the result.
 */
#include "level21/share.h"

#include <fmt/format.h>

#include <cctype>

namespace latchkey::level21 {
namespace {

std::string form_encoded(std::string_view text) {
  std::string encoded;
  // Works byte by byte, so "a b&c" becomes "a+b%26c" and a character of several bytes gets several
  // escapes. The bytes are unsigned because std::isalnum is undefined for negative values.
  for (const unsigned char c : text) {
    if (std::isalnum(c) || std::string_view("-_.*").find(char(c)) != std::string_view::npos) {
      encoded += char(c);
    } else {
      encoded += c == ' ' ? "+" : fmt::format("%{:02X}", c);
    }
  }
  return encoded;
}

}  // namespace

std::vector<Share> shares(const Settings& settings) {
  std::vector<Share> offered;
  const auto offer = [&](const char* key, const char* symbol, const std::string& query) {
    const auto page = settings.share_pages.find(key);
    // A page that is absent or empty in the settings gets no button.
    if (page == settings.share_pages.end() || page->second.empty()) return;
    offered.push_back({symbol, key, page->second + "?" + query});
  };
  const std::string address = form_encoded(settings.game_address);
  offer("sharer", "Symbol24_172",
        fmt::format("u={}&t={}", address, form_encoded(settings.game_name)));
  offer("microblog", "Symbol25_175", "status=" + address);
  offer("second", "Symbol26copy_178", "url=" + settings.game_address);
  return offered;
}

}  // namespace latchkey::level21
