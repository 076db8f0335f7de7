#pragma once

#include <string>
#include <variant>
#include <vector>

namespace latchkey::kit {

/// A value within a formula. Numbers stay numbers here, so that only the result is rounded.
class Value {
 public:
  Value(double number) : value_(number) {}
  Value(std::string text) : value_(std::move(text)) {}
  /// A name's value, which outlasts the formula, so it is not copied.
  explicit Value(const std::string* name_value) : value_(name_value) {}

  double number() const;
  std::string text() const;

 private:
  std::variant<double, std::string, const std::string*> value_;
};

/// Calls one of the functions that formulas have. Throws `BadValue`.
Value call_function(std::string_view name, const std::vector<Value>& arguments);

}  // namespace latchkey::kit
