#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "level21/data.h"

namespace latchkey::level21 {

/// The game that the store's keys describe. Nothing if they hold none, or one that is damaged: a
/// value of the wrong type, an unknown item, or an inventory at odds with the flags.
std::optional<Data> restore(const nlohmann::json& keys, const Rules& rules);

/// The key of an inventory slot, from 1, and its value while it holds an item.
std::string slot_key(int slot);
nlohmann::json slot_value(int item);

}  // namespace latchkey::level21
