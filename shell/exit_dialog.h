#pragma once

#include "runtime/services.h"
#include "shell/context.h"

namespace latchkey::shell {

/// Asks whether to quit when the back key is pressed, and offers the rating prompt where there is
/// one. Whatever is behind it keeps running.
class ExitDialog : public Clip {
 public:
  ExitDialog(Stage& stage, Context& context, RatingService& rating);
};

}  // namespace latchkey::shell
