#pragma once

#include <fmt/format.h>

#include "kit/figure.h"
#include "kit/kit.h"

namespace latchkey::kit {

/// Reads an entry of a look's [items]: `prop`, `name`, and any parameters for that prop.
ItemLook read_item_look(const Table& entry, const Kit& kit);

/// A puzzle's facts before its row has added to them, so that every name can be used on any puzzle.
Facts blank_facts();

/// Sets "count", and "dials" to all the numbers up to it.
void set_count(Facts& facts, std::size_t count);

template <class T>
std::string as_fact(const std::vector<T>& list) {
  return fmt::format("{}", fmt::join(list, " "));
}

}  // namespace latchkey::kit
