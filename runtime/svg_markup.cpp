/*
 * Scans SVG markup and the values inside it without building a tree or copying text. Each scanner
 * holds a view of what is still unread and shortens it as it goes, so the order of calls matters
 * and there is no way back. Names and attribute values come out as slices of the input, with
 * entities left as written. Input that cannot be read gives an empty optional, which callers take
 * as the end of a list or as a cue for a fallback.
 */
#include "runtime/svg_markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace latchkey {
namespace {

bool is_space(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string_view SvgTag::operator[](std::string_view attribute) const {
  const auto found =
      std::ranges::find(attributes, attribute, &decltype(attributes)::value_type::first);
  return found == attributes.end() ? std::string_view() : found->second;
}

std::optional<SvgTag> SvgTags::next() {
  while (true) {
    const auto start = rest_.find('<');
    if (start == rest_.npos) return std::nullopt;
    rest_.remove_prefix(start + 1);
    if (rest_.starts_with("!--")) {
      const auto end = rest_.find("-->");
      rest_.remove_prefix(end == rest_.npos ? rest_.size() : end + 3);
      continue;
    }
    if (rest_.starts_with('!') || rest_.starts_with('?')) continue;
    break;
  }
  SvgTag tag;
  if (rest_.starts_with('/')) {
    tag.kind = SvgTag::Kind::close;
    rest_.remove_prefix(1);
  }
  const auto name_end = std::min(rest_.find_first_of(" \n\t\r/>"), rest_.size());
  tag.name = rest_.substr(0, name_end);
  rest_.remove_prefix(name_end);
  while (true) {
    rest_ = trimmed(rest_);
    if (rest_.empty()) return tag;
    if (rest_.starts_with("/>") || rest_.starts_with('>')) {
      // The kind starts as whole, so only a plain '>' has to change it, and a closing tag stays a
      // closing tag.
      if (rest_.front() == '>' && tag.kind != SvgTag::Kind::close) tag.kind = SvgTag::Kind::open;
      rest_.remove_prefix(rest_.front() == '>' ? 1 : 2);
      return tag;
    }
    const auto equals = rest_.find('=');
    if (equals == rest_.npos) return std::nullopt;
    const std::string_view name = trimmed(rest_.substr(0, equals));
    rest_.remove_prefix(equals + 1);
    rest_ = trimmed(rest_);
    if (rest_.empty()) return std::nullopt;
    const char quote = rest_.front();
    const auto end = rest_.find(quote, 1);
    if (end == rest_.npos || (quote != '"' && quote != '\'')) return std::nullopt;
    // For r="5" the second quote is found at 2, so one character is the value and three are
    // dropped.
    tag.attributes.emplace_back(name, rest_.substr(1, end - 1));
    rest_.remove_prefix(end + 1);
  }
}

void SvgNumbers::skip_space() {
  while (!rest_.empty() && (is_space(rest_.front()) || rest_.front() == ','))
    rest_.remove_prefix(1);
}

char SvgNumbers::peek() {
  skip_space();
  return rest_.empty() ? 0 : rest_.front();
}

std::optional<double> SvgNumbers::next() {
  skip_space();
  // from_chars takes no plus sign.
  if (rest_.starts_with('+')) rest_.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
  // from_chars also reads "inf" and "nan", which would spoil any coordinate worked out from them.
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  rest_.remove_prefix(end - rest_.data());
  return value;
}

std::optional<bool> SvgNumbers::flag() {
  const char c = peek();
  if (c != '0' && c != '1') return std::nullopt;
  rest_.remove_prefix(1);
  return c == '1';
}

std::optional<std::string_view> svg_reference(std::string_view text) {
  constexpr std::string_view kStart = "url(#";
  if (!text.starts_with(kStart) || !text.ends_with(')')) return std::nullopt;
  // The prefix ends in '#', so a text that also ends in ')' has at least six characters and the
  // length cannot fall below zero.
  return text.substr(kStart.size(), text.size() - kStart.size() - 1);
}

double svg_number(std::string_view text, double fallback) {
  SvgNumbers numbers(text);
  const std::optional<double> value = numbers.next();
  if (!value) return fallback;
  return numbers.peek() == '%' ? *value / 100 : *value;
}

}  // namespace latchkey
