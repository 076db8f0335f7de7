#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace latchkey::kit {

/// Gives the value of a name, or null if there is no such name.
using Names = std::function<const std::string*(std::string_view name)>;

/// `text` with each formula in braces replaced by its value; docs/scenes.md gives the notation.
/// Throws `BadValue`.
std::string fill_in(std::string_view text, const Names& names);

}  // namespace latchkey::kit
