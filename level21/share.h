#pragma once

#include <string>
#include <vector>

#include "runtime/settings.h"

namespace latchkey::level21 {

/// A button that tells others of the game.
struct Share {
  std::string symbol;
  std::string sign;     ///< Its picture, in the prop "share-button".
  std::string address;  ///< The page that it opens, with its query.
};

/// One for each share page that the settings give.
std::vector<Share> shares(const Settings& settings);

}  // namespace latchkey::level21
