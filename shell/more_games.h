#pragma once

#include "shell/dialog.h"

namespace latchkey::shell {

/// A tile for each of the maker's other games that has a store page in the settings.
class MoreGamesPanel : public Dialog {
 public:
  MoreGamesPanel(Stage& stage, Context& context);
};

int store_page_count(const Settings& settings);

}  // namespace latchkey::shell
