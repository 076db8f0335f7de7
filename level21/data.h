#pragma once

#include <set>
#include <string>
#include <vector>

#include "level21/rules.h"

namespace latchkey::level21 {

/// The state of one play: all that a saved game brings back.
struct Data {
  static constexpr int kSlots = 49;

  bool is_set(std::string_view flag) const { return flags.contains(flag); }
  void resets() { *this = {}; }

  std::set<std::string, std::less<>> flags;      ///< The progress flags that are true.
  std::vector<int> items;                        ///< The number of the item in each occupied slot.
  int timeCount = 0;                             ///< Seconds played.
  std::string currentlabel = Rules::kFirstView;  ///< The view on which play opens.
};

}  // namespace latchkey::level21
