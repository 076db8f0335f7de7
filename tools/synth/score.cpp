/*
 * Turns TOML text into a Score and throws at the first thing it does not accept, with the path and
 * line where it stands. Control runs from parse_score to read_score, which reads the top-level
 * keys and passes each part to read_part and read_staff. Small readers check type and range, so
 * their callers use the results as they come. The lengths of the parts are compared last, once all
 * of them are known.
 */
#include "tools/synth/score.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <optional>

namespace latchkey::synth {
namespace {

// Dereferences the region's path, so the region must come from a parse that was given one.
[[noreturn]] void refuse(const toml::source_region& where, std::string_view why) {
  throw std::runtime_error(fmt::format("{}:{}: {}", *where.path, where.begin.line, why));
}

void allow_only(const toml::table& table, std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : table) {
    if (std::ranges::count(keys, key.str()) == 0) {
      refuse(key.source(),
             fmt::format("expected one of {}, not \"{}\"", fmt::join(keys, ", "), key.str()));
    }
  }
}

const toml::node& required(const toml::table& table, std::string_view key) {
  if (!table.contains(key)) refuse(table.source(), fmt::format("expected the key \"{}\"", key));
  return *table.get(key);
}

template <typename Number>
Number number(const toml::table& table, std::string_view key, Number least, Number most,
              std::optional<Number> fallback = {}) {
  // The fallback is returned without a range check. With no fallback, a missing key is refused by
  // required().
  if (fallback && !table.contains(key)) return *fallback;
  const toml::node& node = required(table, key);
  const auto value = node.value<Number>();
  // Written as a negation so that nan, which TOML allows, is refused too: it fails both
  // comparisons.
  if (!value || !(*value >= least && *value <= most)) {
    refuse(node.source(), fmt::format("expected \"{}\" to be from {} to {}", key, least, most));
  }
  return *value;
}

bool flag(const toml::table& table, std::string_view key) {
  const toml::node* node = table.get(key);
  // Checked first because value_or(false) would also convert an integer, letting 1 pass as true. A
  // missing key means false.
  if (node && !node->is_boolean()) refuse(node->source(), "expected true or false");
  return node && node->value_or(false);
}

const toml::array& list(const toml::table& table, std::string_view key, toml::node_type type,
                        std::string_view described) {
  const toml::node& node = required(table, key);
  // A lone string also counts as homogeneous, hence the array check. An empty array does not, so
  // callers get at least one element.
  if (!node.is_array() || !node.is_homogeneous(type)) {
    refuse(node.source(), fmt::format("expected \"{}\" to be a list of {}", key, described));
  }
  return *node.as_array();
}

const Instrument* read_instrument(const toml::node& node) {
  const Instrument* instrument = find_instrument(node.value_or(""));
  if (!instrument) refuse(node.source(), "expected an instrument from tools/synth/instrument.cpp");
  return instrument;
}

Staff read_staff(const toml::table& part) {
  Staff staff(number<int>(part, "steps", 1, 32));
  for (const toml::node& line : list(part, "bars", toml::node_type::string, "strings")) {
    // A notation error is rethrown with the line of the string that caused it, not that of the
    // whole list.
    try {
      staff.append(line.value_or(""));
    } catch (const NotationError& error) {
      refuse(line.source(), error.what());
    }
  }
  if (staff.chords().empty()) refuse(part.source(), "expected the part to have a note");
  return staff;
}

Part read_part(const toml::table& table) {
  allow_only(table, {"instrument", "level", "strum", "pedal", "steps", "bars"});
  return {.instrument = read_instrument(required(table, "instrument")),
          .staff = read_staff(table),
          .level = number<double>(table, "level", -60, 0, 0),
          .strum = number<double>(table, "strum", 0, 0.5, 0),
          .pedal = flag(table, "pedal")};
}

Score read_score(const toml::table& table) {
  allow_only(table, {"loop", "bar_seconds", "level", "reverb", "wet", "part"});
  Score score{.loop = flag(table, "loop"),
              .bar_seconds = number<double>(table, "bar_seconds", 0.01, 20),
              .level = number<double>(table, "level", -30, 0, 0),
              .reverb = number<double>(table, "reverb", 0.1, 10, 0.3),
              .wet = number<double>(table, "wet", 0, 1, 0)};
  const toml::array& parts = list(table, "part", toml::node_type::table, "tables");
  for (const toml::node& part : parts) score.parts.push_back(read_part(*part.as_table()));
  // Needs a second pass, as score.bars() is the maximum over all parts. With parts of 8 and 2
  // bars, 8 % 2 is 0 and both fit; with 8 and 3, 8 % 3 is 2 and the 3-bar part is refused.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (const int bars = score.parts[i].staff.bars(); score.bars() % bars != 0) {
      refuse(parts[i].source(),
             fmt::format("expected a number of bars that divides {}, not {}", score.bars(), bars));
    }
  }
  return score;
}

}  // namespace

int Score::bars() const {
  int most = 0;
  for (const Part& part : parts) most = std::max(most, part.staff.bars());
  return most;
}

Score parse_score(std::string_view text, const std::string& path) {
  try {
    return read_score(toml::parse(text, path));
  } catch (const toml::parse_error& error) {
    refuse(error.source(), error.description());
  }
}

}  // namespace latchkey::synth
