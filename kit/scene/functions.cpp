/*
 * Holds the functions that formulas can call, and the conversions between the kinds of Value.
 * call_function() finds the name in a table, checks that there are enough arguments and runs the
 * entry. A Value keeps a number, a text or a pointer to a text, and is converted only when asked.
 * Lists travel as text with their members set apart, so each list function splits its argument
 * anew.
 */
#include "kit/scene/functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

#include "kit/content_error.h"
#include "kit/scene/values.h"

namespace latchkey::kit {
namespace {

using Arguments = const std::vector<Value>&;

// Formulas give angles in degrees, while the standard functions work in radians.
constexpr double kDegree = std::numbers::pi / 180;

/// From 0 up to 1: unrelated for different seeds, and the same for the same on every machine.
double noise(Arguments seeds) {
  uint64_t state = 0;
  for (const Value& seed : seeds) {
    // Seeds count to the nearest thousandth, so 1 and 1.0001 are the same seed. The constant keeps
    // a seed of 0 from leaving the state at 0, which the steps below would not change. The state
    // carries over, so the order of the seeds matters.
    state += uint64_t(std::llround(seed.number() * 1000)) + 0x9e3779b97f4a7c15;
    state = (state ^ state >> 30) * 0xbf58476d1ce4e5b9;
    state = (state ^ state >> 27) * 0x94d049bb133111eb;
    state ^= state >> 31;
  }
  // The top 53 bits fit a double exactly, so the largest result is just short of 1.
  return double(state >> 11) / double(uint64_t{1} << 53);
}

std::vector<int> one_to(double last) {
  // Fractions are cut off and the length is kept from 0 to 1000: 3.7 gives 1 2 3, and -2 gives an
  // empty list.
  std::vector<int> numbers(std::size_t(std::clamp(last, 0.0, 1000.0)));
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

Value shuffled(Arguments a) {
  std::vector<int> order = one_to(a[0].number());
  // Each number is sorted by noise made from the seed and itself. The same seed thus gives the
  // same order, and the key of a number stays the same throughout the sort.
  std::ranges::sort(order, {}, [&](int n) { return noise({a[1], double(n)}); });
  return fmt::format("{}", fmt::join(order, " "));
}

Value place_in_list(Arguments a) {
  const std::string text = a[0].text();
  const auto list = to_list(text);
  const auto found = std::ranges::find(list, a[1].text());
  // Places count from 1, as they do in an index in a formula, which leaves 0 for a member that is
  // not there. Members are compared as text.
  return found == list.end() ? 0.0 : double(found - list.begin() + 1);
}

Value greatest(Arguments a) {
  const auto numbers = to_numbers(a[0].text());
  // An empty list has no maximum to take, so it counts as 0.
  return numbers.empty() ? 0.0 : std::ranges::max(numbers);
}

/// The sum of a list's members, or of only its first so many.
Value total(Arguments a) {
  auto numbers = to_numbers(a[0].text());
  // Shortens the list to the wanted count, or pads it with zeros, which add nothing. The first 2
  // of "1 2 3" give 3, and a negative count gives 0.
  if (a.size() > 1) numbers.resize(one_to(a[1].number()).size());
  return std::accumulate(numbers.begin(), numbers.end(), 0.0);
}

struct Function {
  std::string_view name;
  // More arguments than this are passed on, not refused: "rand" mixes in all that it gets, and
  // "sum" has an optional second one.
  std::size_t least_arguments;
  Value (*call)(Arguments);
};

// In "angle" the horizontal part comes first, the reverse of atan2, so angle(0, 1) is 90.
constexpr Function kFunctions[] = {
    {"sin", 1, [](Arguments a) -> Value { return std::sin(a[0].number() * kDegree); }},
    {"cos", 1, [](Arguments a) -> Value { return std::cos(a[0].number() * kDegree); }},
    {"angle", 2,
     [](Arguments a) -> Value { return std::atan2(a[1].number(), a[0].number()) / kDegree; }},
    {"sqrt", 1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }},
    {"abs", 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, [](Arguments a) -> Value { return std::floor(a[0].number()); }},
    {"ceil", 1, [](Arguments a) -> Value { return std::ceil(a[0].number()); }},
    {"round", 1, [](Arguments a) -> Value { return std::round(a[0].number()); }},
    {"min", 2, [](Arguments a) -> Value { return std::min(a[0].number(), a[1].number()); }},
    {"max", 2, [](Arguments a) -> Value { return std::max(a[0].number(), a[1].number()); }},
    {"rand", 1, [](Arguments a) -> Value { return noise(a); }},
    {"len", 1, [](Arguments a) -> Value { return double(to_list(a[0].text()).size()); }},
    {"chars", 1, [](Arguments a) -> Value { return double(a[0].text().size()); }},
    {"range", 1,
     [](Arguments a) -> Value { return fmt::format("{}", fmt::join(one_to(a[0].number()), " ")); }},
    {"shuffle", 2, shuffled},
    {"find", 2, place_in_list},
    {"most", 1, greatest},
    {"sum", 1, total},
};

}  // namespace

double Value::number() const {
  if (const double* number = std::get_if<double>(&value_)) return *number;
  if (const std::string* text = std::get_if<std::string>(&value_)) return to_number(*text);
  // The two other kinds are ruled out by now, so the pointer is what is left.
  return to_number(*std::get<const std::string*>(value_));
}

// Gives a string of the caller's own, even where the value only points at one.
std::string Value::text() const {
  if (const double* number = std::get_if<double>(&value_)) return to_text(*number);
  if (const std::string* text = std::get_if<std::string>(&value_)) return *text;
  return *std::get<const std::string*>(value_);
}

Value call_function(std::string_view name, const std::vector<Value>& arguments) {
  const auto function = std::ranges::find(kFunctions, name, &Function::name);
  if (function == std::end(kFunctions)) {
    throw BadValue(fmt::format("unknown function \"{}\"", name));
  }
  // The entries index their arguments without looking at the size, so this check has to come
  // before the call.
  if (arguments.size() < function->least_arguments) {
    throw BadValue(fmt::format("expected {} arguments for {}", function->least_arguments, name));
  }
  return function->call(arguments);
}

}  // namespace latchkey::kit
