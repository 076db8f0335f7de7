/*
 * Looks attributes up by name in a short list, and removes those that are taken, so that a second
 * take of a name finds nothing unless it was there twice. Names are held as views, so the text
 * behind them must outlive the list.
 */
#include "kit/scene/attributes.h"

#include <fmt/format.h>

#include "kit/content_error.h"
#include "kit/scene/extent.h"
#include "kit/scene/values.h"

namespace latchkey::kit {

// The pointer holds only until an attribute is added or taken.
const std::string* Attributes::find(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::first);
  return found == entries_.end() ? nullptr : &found->second;
}

double Attributes::number(std::string_view name, double fallback) const {
  const std::string* value = find(name);
  return value ? to_number(*value) : fallback;
}

std::optional<std::string> Attributes::take(std::string_view name) {
  const auto found = std::ranges::find(entries_, name, &Entry::first);
  if (found == entries_.end()) return std::nullopt;
  std::string value = std::move(found->second);
  entries_.erase(found);
  return value;
}

std::string Attributes::take_required(std::string_view name) {
  if (auto value = take(name)) return *value;
  throw BadValue(fmt::format("expected the attribute \"{}\"", name));
}

double Attributes::take_number(std::string_view name, double fallback) {
  const auto value = take(name);
  return value ? to_number(*value) : fallback;
}

// The element's own transform acts first, then scale and flip, then the rotation, and the shift to
// `x` and `y` last. With x 20, scale 2 and a true flip, the point (3, 1) goes to (-6, 2) and then
// to (14, 2).
Matrix Attributes::take_placement() {
  if (entries_.empty()) return {};
  const Point place{take_number("x", 0), take_number("y", 0)};
  const std::vector<double> scale = to_numbers(take("scale").value_or("1"));
  if (scale.empty() || scale.size() > 2) throw BadValue("expected one or two numbers for scale");
  const double side = is_true(take("flip").value_or("")) ? -1 : 1;
  // One number serves as both front and back, so it scales both ways alike; the flip mirrors only
  // across the width.
  return Matrix::translation(place) * Matrix::rotation(take_number("rotate", 0)) *
         Matrix::scaling(side * scale.front(), scale.back()) *
         parse_transform(take("transform").value_or(""));
}

Rect Attributes::take_size() {
  // Taken on a line of its own so that a missing `w` is reported before a missing `h`.
  const double width = to_number(take_required("w"));
  return Rect::around({}, width, to_number(take_required("h")));
}

void Attributes::check_all_taken() const {
  if (!entries_.empty()) throw BadValue(fmt::format("unknown attribute \"{}\"", entries_[0].first));
}

}  // namespace latchkey::kit
