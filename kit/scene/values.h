#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Every value in a scene is a text. These read one as a number or a list, and throw `BadValue`
/// if it is neither.
namespace latchkey::kit {

std::optional<double> as_number(std::string_view text);
double to_number(std::string_view text);
std::string to_text(double number);
bool is_true(std::string_view text);

/// The members of a list, which spaces or commas keep apart.
std::vector<std::string_view> to_list(std::string_view text);
std::vector<double> to_numbers(std::string_view text);
/// Exactly `count` numbers.
std::vector<double> to_numbers(std::string_view text, std::size_t count);

}  // namespace latchkey::kit
