/*
 * Converts between the texts of a scene and numbers or lists; both forms of to_numbers go through
 * to_list and to_number, so one bad member fails the whole list.
 */
#include "kit/scene/values.h"

#include <fmt/compile.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "kit/content_error.h"

namespace latchkey::kit {

std::optional<double> as_number(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up, so "12px" is no number. Nor are "inf" and "nan", though
  // from_chars accepts them.
  if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

double to_number(std::string_view text) {
  if (const auto number = as_number(text)) return *number;
  throw BadValue(fmt::format("expected a number, not \"{}\"", text));
}

std::string to_text(double number) {
  char text[32];
  const double rounded = std::round(number * 1000) / 1000;
  // The size is tested first, because casting a double that int cannot hold is undefined. 2.0004
  // gives "2", 0.12345 gives "0.123", and -0.0001 gives "0" without a sign.
  const bool whole = std::abs(rounded) < 1e9 && rounded == int(rounded);
  return {text, whole ? std::to_chars(text, std::end(text), int(rounded)).ptr
                      : fmt::format_to(text, FMT_COMPILE("{}"), rounded)};
}

// Only the empty text and exactly "0" are false; "0.0" and "false" count as true.
bool is_true(std::string_view text) { return !text.empty() && text != "0"; }

// The members are views into `text`, which must outlive them. A run of gaps counts as one, so "1,
// ,2" has two members.
std::vector<std::string_view> to_list(std::string_view text) {
  const auto is_gap = [](char c) { return c == ' ' || c == ',' || c == '\n' || c == '\t'; };
  std::vector<std::string_view> members;
  for (auto start = std::ranges::find_if_not(text, is_gap); start != text.end();) {
    const auto end = std::find_if(start, text.end(), is_gap);
    members.emplace_back(start, end);
    start = std::find_if_not(end, text.end(), is_gap);
  }
  return members;
}

std::vector<double> to_numbers(std::string_view text) {
  std::vector<double> numbers;
  for (const std::string_view member : to_list(text)) numbers.push_back(to_number(member));
  return numbers;
}

std::vector<double> to_numbers(std::string_view text, std::size_t count) {
  std::vector<double> numbers = to_numbers(text);
  if (numbers.size() == count) return numbers;
  throw BadValue(fmt::format("expected {} numbers, not \"{}\"", count, text));
}

}  // namespace latchkey::kit
