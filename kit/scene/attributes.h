#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace latchkey::kit {

/// An element's attributes with their formulas filled in. Whoever understands one takes it out, so
/// that what is left over can be passed on to SVG or refused.
class Attributes {
 public:
  using Entry = std::pair<std::string_view, std::string>;

  void add(std::string_view name, std::string value) {
    if (entries_.empty()) entries_.reserve(8);
    entries_.emplace_back(name, std::move(value));
  }
  const std::string* find(std::string_view name) const;
  double number(std::string_view name, double fallback = 0) const;

  std::optional<std::string> take(std::string_view name);
  std::string take_required(std::string_view name);
  double take_number(std::string_view name, double fallback);
  /// Takes `x`, `y`, `rotate`, `scale`, `flip` and `transform`.
  Matrix take_placement();
  /// Takes `w` and `h`: a box about the origin.
  Rect take_size();
  void check_all_taken() const;

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace latchkey::kit
