#pragma once

#include "shell/dialog.h"

namespace latchkey::shell {

/// The menu of a hosted level: its walkthrough, and the two ways of leaving it unfinished.
class OptionPanel : public Dialog {
 public:
  /// Without an `open_walkthrough` there is no button for it.
  OptionPanel(Stage& stage, Context& context, Action open_walkthrough);
};

}  // namespace latchkey::shell
