/*
 * Loads a TOML file over settings that already hold their defaults. read_settings parses the file,
 * rejects unknown section names, then passes one Settings object through a reader for each
 * section. Text fields go through shared helpers that use the field's present value as the
 * fallback for a missing key. The first fault found throws, so no later section is read.
 */
#include "platform/settings_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "kit/table.h"
#include "platform/addresses.h"
#include "runtime/module.h"

namespace latchkey::platform {
namespace {

using kit::Table;

void allow_only(const Table& table, std::initializer_list<std::string_view> known) {
  for (const std::string& key : table.keys()) {
    if (std::ranges::count(known, key)) continue;
    table.fail(key,
               fmt::format("unknown key \"{}\"; expected one of: {}", key, fmt::join(known, ", ")));
  }
}

Table section(const Table& file, std::string_view name,
              std::initializer_list<std::string_view> known) {
  const Table table = file.table(name);
  allow_only(table, known);
  return table;
}

[[noreturn]] void refuse(const Table& table, std::string_view key, std::string_view expected) {
  table.fail(key, fmt::format("expected {} for \"{}\"", expected, key));
}

// An empty address passes unchecked, so a field may stay unset or be cleared.
void check_address(const Table& table, std::string_view key, const std::string& address) {
  if (!address.empty() && !may_open(address)) refuse(table, key, "an http, https or file address");
}

// The field is both fallback and target: without the key, it is assigned its own value.
void read_text(const Table& table, std::string_view key, std::string& value) {
  value = table.text_or(key, value);
}

// The check runs on the final value, so an address that came in with the caller's settings is
// tested too, and reported under this key.
void read_address(const Table& table, std::string_view key, std::string& value) {
  read_text(table, key, value);
  check_address(table, key, value);
}

void read_links(const Table& file, Settings& settings) {
  const Table links = section(file, "links", {"developer_page", "store_tiles"});
  read_address(links, "developer_page", settings.developer_page);
  const std::vector<std::string> tiles = links.texts("store_tiles");
  // This has to come before the copy below, which does no bounds check of its own.
  if (tiles.size() > settings.store_tiles.size()) {
    refuse(links, "store_tiles", fmt::format("at most {} addresses", settings.store_tiles.size()));
  }
  for (const std::string& tile : tiles) check_address(links, "store_tiles", tile);
  // A shorter list replaces only the first slots: two addresses change slots 0 and 1, and later
  // slots keep what they had.
  std::ranges::copy(tiles, settings.store_tiles.begin());
}

void read_walkthroughs(const Table& file, Settings& settings) {
  const Table pages = file.table("walkthroughs");
  for (const std::string& key : pages.keys()) {
    // Keys are compared as text: "1" stops the search at 1, while "01" matches no level and runs
    // it to kLevelCount + 1.
    int level = 1;
    while (level <= kLevelCount && std::to_string(level) != key) ++level;
    if (level > kLevelCount) {
      pages.fail(
          key, fmt::format("unknown key \"{}\"; expected a level from 1 to {}", key, kLevelCount));
    }
    read_address(pages, key, settings.walkthroughs[level]);
  }
}

void read_sharing(const Table& file, Settings& settings) {
  const Table sharing = section(file, "sharing", {"game_address", "game_name", "pages"});
  read_address(sharing, "game_address", settings.game_address);
  read_text(sharing, "game_name", settings.game_name);
  const Table pages = section(sharing, "pages", {"sharer", "microblog", "second"});
  for (const std::string& key : pages.keys()) read_address(pages, key, settings.share_pages[key]);
}

void read_adverts(const Table& file, Settings& settings) {
  const Table units =
      section(file, "adverts", {"banner_unit", "interstitial_unit", "rewarded_unit"});
  read_text(units, "banner_unit", settings.banner_unit);
  read_text(units, "interstitial_unit", settings.interstitial_unit);
  read_text(units, "rewarded_unit", settings.rewarded_unit);
}

void read_rating(const Table& file, Settings& settings) {
  const Table rating = section(file, "rating", {"store_identifier"});
  read_address(rating, "store_identifier", settings.store_identifier);
}

void read_network(const Table& file, Settings& settings) {
  const Table network = section(file, "network", {"probe_address", "probe_seconds"});
  read_text(network, "probe_address", settings.probe_address);
  // Uses read_text and its own test because read_address would also admit a file address.
  if (!settings.probe_address.empty() && !is_web_address(settings.probe_address)) {
    refuse(network, "probe_address", "an http or https address");
  }
  settings.probe_seconds = network.number_or("probe_seconds", settings.probe_seconds);
  // Written as a negation so that NaN, for which every comparison is false, is refused along with
  // 0 and negative numbers.
  if (!(settings.probe_seconds > 0)) refuse(network, "probe_seconds", "a number above 0");
}

}  // namespace

// Works on its own copy of the settings, so a throw halfway never leaves the caller with a partly
// read set.
Settings read_settings(const std::filesystem::path& path, Settings settings) {
  // On Linux a directory can be opened as a stream, so it needs a separate test.
  if (!std::ifstream(path) || std::filesystem::is_directory(path)) {
    throw std::runtime_error(path.string() + ": expected a settings file that can be read");
  }
  const Table file = Table::read(path);
  // Without this, a misspelt section name would be ignored and its defaults kept silently.
  allow_only(file, {"links", "walkthroughs", "sharing", "adverts", "rating", "network"});
  for (const auto read :
       {read_links, read_walkthroughs, read_sharing, read_adverts, read_rating, read_network}) {
    read(file, settings);
  }
  return settings;
}

}  // namespace latchkey::platform
