#pragma once

#include <array>
#include <map>
#include <string>

namespace latchkey {

/// The addresses and identifiers that whoever hands out the game supplies; settings.example.toml
/// explains each. An empty text means that the thing is off, or its control not shown.
struct Settings {
  std::string developer_page;
  std::array<std::string, 3> store_tiles;
  std::map<int, std::string> walkthroughs;           ///< By level number.
  std::map<std::string, std::string> share_pages;    ///< "sharer", "microblog" and "second".
  std::string game_address, game_name = "Latchkey";  ///< What a share page is told.

  std::string banner_unit, interstitial_unit, rewarded_unit = "latchkey";
  std::string store_identifier;

  std::string probe_address;
  double probe_seconds = 30;

  bool operator==(const Settings&) const = default;
};

}  // namespace latchkey
