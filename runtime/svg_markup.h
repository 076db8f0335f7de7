#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace latchkey {

/// One tag of the SVG that the kit writes: an opening tag, a closing one, or one that is both.
struct SvgTag {
  enum class Kind { open, close, whole };

  Kind kind = Kind::whole;
  std::string_view name;
  std::vector<std::pair<std::string_view, std::string_view>> attributes;

  /// The attribute's value, or "" if it has none.
  std::string_view operator[](std::string_view attribute) const;
};

/// Reads the tags of a piece of markup one by one, skipping text and comments. The markup must
/// outlive the tags.
class SvgTags {
 public:
  explicit SvgTags(std::string_view markup) : rest_(markup) {}
  std::optional<SvgTag> next();

 private:
  std::string_view rest_;
};

/// Numbers in a list such as SVG's points, path data and transforms have: apart by spaces or
/// commas, or by nothing where a sign or a second point shows where the next begins.
class SvgNumbers {
 public:
  explicit SvgNumbers(std::string_view text) : rest_(text) {}

  std::optional<double> next();
  /// A flag of an arc, which may be written with no space before the next number.
  std::optional<bool> flag();
  /// The next thing that is not a number, after the spaces, or 0 at the end.
  char peek();
  void skip(std::size_t count) { rest_.remove_prefix(std::min(count, rest_.size())); }
  std::string_view rest() const { return rest_; }

 private:
  void skip_space();

  std::string_view rest_;
};

/// The id in "url(#id)", if that is what the text is.
std::optional<std::string_view> svg_reference(std::string_view text);

/// A number, or `fallback` if the text is none; "50%" is 0.5.
double svg_number(std::string_view text, double fallback);

}  // namespace latchkey
