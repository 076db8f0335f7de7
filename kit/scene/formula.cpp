/*
 * Replaces each formula in braces by its value. Reader is a recursive descent parser that builds
 * no tree: each rank of operator has a method that gets its operands from the next tighter rank,
 * from choice() down to atom(). All of them consume the same `rest_`, which is kept free of
 * leading spaces between tokens. Since reading is also computing, both branches of a choice are
 * worked out, and a mistake in the unused one still throws.
 */
#include "kit/scene/formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "kit/content_error.h"
#include "kit/scene/functions.h"
#include "kit/scene/values.h"

namespace latchkey::kit {
namespace {

bool is_name_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// Never negative, so that it can go round a list in either direction.
double modulo(double a, double b) { return a - b * std::floor(a / b); }

/// Works a formula out as it reads it, one function for each rank of operator.
class Reader {
 public:
  Reader(std::string_view formula, const Names& names)
      : formula_(formula), rest_(formula), names_(names) {
    skip_spaces();
  }

  // Anything left over is an error: "1 2" stops at the 2, where an operator could have stood.
  Value whole() {
    Value value = choice();
    if (!rest_.empty()) fail("an operator");
    return value;
  }

 private:
  // Choices nest to the right, so another one may follow the colon without brackets. Both sides
  // have to be read before one is picked, to get past their text.
  Value choice() {
    Value value = either();
    if (!accept('?')) return value;
    Value yes = choice();
    expect(':');
    Value no = choice();
    return is_true(value.text()) ? yes : no;
  }

  // In the loop the right operand stands first in the test, so that it is read even if the left
  // one already decides. Otherwise short-circuiting would leave its text in `rest_`. The result is
  // 1 or 0, not one of the operands.
  Value either() {
    Value value = both();
    while (accept_word("or")) value = double(is_true(both().text()) || is_true(value.text()));
    return value;
  }

  Value both() {
    Value value = comparison();
    while (accept_word("and"))
      value = double(is_true(comparison().text()) && is_true(value.text()));
    return value;
  }

  Value comparison() {
    // This covers the whole comparison after it: "not 1 == 2" is 1.
    if (accept_word("not")) return double(!is_true(comparison().text()));
    const Value left = sum();
    switch (peek()) {
      case '=':
        // Equality compares text, so it works for words too, and '01' differs from '1'. The other
        // comparisons need numbers.
        if (accept_pair('=')) return double(left.text() == sum().text());
        break;
      case '!':
        if (accept_pair('=')) return double(left.text() != sum().text());
        break;
      case '>':
        // The longer operator is tried first, or ">=" would be taken as ">" and leave a stray "=".
        // Comparisons do not chain: after "1 < 2", whole() refuses another "<".
        if (accept_pair('=')) return double(left.number() >= sum().number());
        take(1);
        return double(left.number() > sum().number());
      case '<':
        if (accept_pair('=')) return double(left.number() <= sum().number());
        take(1);
        return double(left.number() < sum().number());
    }
    return left;
  }

  // Looping keeps operators of one rank going from left to right: "10 - 4 - 3" is 3.
  Value sum() {
    for (Value value = product();;) {
      if (accept('+')) {
        value = value.number() + product().number();
      } else if (accept('-')) {
        value = value.number() - product().number();
      } else {
        return value;
      }
    }
  }

  Value product() {
    for (Value value = member();;) {
      if (accept('*')) {
        value = value.number() * member().number();
      } else if (accept('/')) {
        value = value.number() / member().number();
      } else if (accept('%')) {
        value = modulo(value.number(), member().number());
      } else {
        return value;
      }
    }
  }

  Value member() {
    // The minus applies after any index, so "-a[2]" negates the second member of the list.
    if (accept('-')) return -member().number();
    Value value = atom();
    if (!accept('[')) return value;
    const double place = std::floor(choice().number());
    expect(']');
    const std::string text = value.text();
    const auto list = to_list(text);
    // Text without members is returned as it is, which also avoids a remainder by zero below.
    if (list.empty()) return text;
    // Put as a negation so that a place which is not a number fails too.
    if (!(std::abs(place) < 1e9)) fail("a place in the list");
    // Places count from 1 and wrap round. In a list of three, place 4 gives index 0, the first,
    // and place 0 gives index 2, the last.
    return std::string(list[std::size_t(modulo(place - 1, double(list.size())))]);
  }

  Value atom() {
    if (accept('(')) {
      Value value = choice();
      expect(')');
      return value;
    }
    if (rest_.starts_with('\'')) {
      const auto end = rest_.find('\'', 1);
      if (end == rest_.npos) fail("'");
      // Takes both quotes with the text and then cuts them off. Spaces inside are kept, while
      // take() skips those after the closing quote.
      return std::string(take(end + 1).substr(1, end - 1));
    }
    if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_[0]))) return named();
    double number = 0;
    const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), number);
    if (error != std::errc{}) fail("a value");
    take(end - rest_.begin());
    return number;
  }

  Value named() {
    const auto name = take(std::ranges::find_if_not(rest_, is_name_character) - rest_.begin());
    if (!accept('(')) {
      // The value holds the pointer itself, so the named string has to last while the formula is
      // worked out.
      if (const std::string* value = names_(name)) return Value(value);
      throw BadValue(fmt::format("unknown name \"{}\" in {{{}}}", name, formula_));
    }
    // One argument is read at once, so a call with empty brackets fails in atom().
    std::vector<Value> arguments{choice()};
    while (accept(',')) arguments.push_back(choice());
    expect(')');
    return call_function(name, arguments);
  }

  /// Takes a token and the spaces after it.
  std::string_view take(std::size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    skip_spaces();
    return taken;
  }

  void skip_spaces() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  }

  // Every value is followed by a dozen tries at an operator, nearly all of which fail at the
  // first character, so that is looked at first.

  char peek() const { return rest_.empty() ? '\0' : rest_[0]; }

  bool accept(char token) {
    if (peek() != token) return false;
    take(1);
    return true;
  }

  /// An operator of two characters that begins with the next one, such as ">=".
  bool accept_pair(char second) {
    // Only the second character is tested, as the caller has already seen the first through
    // peek().
    if (rest_.size() < 2 || rest_[1] != second) return false;
    take(2);
    return true;
  }

  /// A word, but not the start of a longer name.
  bool accept_word(std::string_view word) {
    if (peek() != word[0] || !rest_.starts_with(word)) return false;
    // Keeps "or" from matching the start of a name such as "order".
    if (rest_.size() > word.size() && is_name_character(rest_[word.size()])) return false;
    take(word.size());
    return true;
  }

  void expect(char token) {
    if (!accept(token)) fail(std::string_view(&token, 1));
  }

  [[noreturn]] void fail(std::string_view expected) const {
    throw BadValue(fmt::format("expected {} at \"{}\" in {{{}}}", expected, rest_, formula_));
  }

  std::string_view formula_, rest_;
  // A reference, so the lookup must outlive the reader.
  const Names& names_;
};

}  // namespace

std::string fill_in(std::string_view text, const Names& names) {
  std::string filled;
  for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
    // The first closing brace ends the formula, even one between quotes.
    const auto close = text.find('}', open);
    if (close == text.npos) throw BadValue(fmt::format("expected }} in \"{}\"", text));
    filled += text.substr(0, open);
    filled += Reader(text.substr(open + 1, close - open - 1), names).whole().text();
    // Moves past the formula, so "a{1+1}b" adds "a" and "2" here and "b" at the end. The value is
    // not searched again, so braces in it stay as plain text.
    text.remove_prefix(close + 1);
  }
  return filled += text;
}

}  // namespace latchkey::kit
