#include "kit/scene/values.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "kit/content_error.h"

namespace latchkey::kit {

std::optional<double> as_number(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

double to_number(std::string_view text) {
  if (const auto number = as_number(text)) return *number;
  throw BadValue(fmt::format("expected a number, not \"{}\"", text));
}

std::string to_text(double number) {
  return fmt::format("{}", std::round(number * 1000) / 1000 + 0.0);  // Adding 0 turns -0 into 0.
}

bool is_true(std::string_view text) { return !text.empty() && text != "0"; }

std::vector<std::string_view> to_list(std::string_view text) {
  constexpr std::string_view kGaps = " ,\n\t";
  std::vector<std::string_view> members;
  for (auto start = text.find_first_not_of(kGaps); start != text.npos;) {
    const auto end = text.find_first_of(kGaps, start);
    members.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kGaps, end);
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
