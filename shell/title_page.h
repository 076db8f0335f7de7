#pragma once

#include "shell/context.h"

namespace latchkey::shell {

/// Lays out the title page on the shell's timeline.
void show_title_page(Context& context);

}  // namespace latchkey::shell
