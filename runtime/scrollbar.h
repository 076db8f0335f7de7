#pragma once

#include <functional>

#include "runtime/clip.h"

namespace latchkey {

/// Makes `thumb` a handle that the pointer drags up and down, its y between `top` and
/// `top + range`. Each move reports how far down it is, from 0 to 1.
void make_scroll_thumb(Clip& thumb, double top, double range,
                       std::function<void(double fraction)> scrolled);

}  // namespace latchkey
