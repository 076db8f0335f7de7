/*
 * Reads the rules file into Rules and stops at the first entry that doesn't fit. Views come first,
 * then items, then puzzles, because each kind is checked against names already read. Guards are
 * the exception: one may name a flag that a later puzzle sets, so they are checked in a second
 * pass over the same rows. A failure is reported through the row and key at fault.
 */
#include <fmt/format.h>

#include "level21/rules.h"

namespace latchkey::level21 {
namespace {

using kit::Table;

// Puzzles end up in the order of this table, and in the file's order only within one family.
constexpr std::pair<const char*, Family> kFamilies[] = {{"code_lock", Family::code_lock},
                                                        {"sequence_pad", Family::sequence_pad},
                                                        {"click_reveal", Family::click_reveal},
                                                        {"use_target", Family::use_target},
                                                        {"cup", Family::cup},
                                                        {"board", Family::board},
                                                        {"swap_tiles", Family::swap_tiles},
                                                        {"door_lock", Family::door_lock},
                                                        {"exit_door", Family::exit_door}};

/// The view that a key names, or nothing if the key is left out.
std::string view_at(const Table& row, std::string_view key, const Rules& rules) {
  const std::string label = row.text_or(key, "");
  // A key that is left out passes as an empty label, but one that is written must name a known
  // view.
  if (row.has(key) && !rules.views.contains(label)) {
    row.fail(key, fmt::format("unknown view \"{}\"", label));
  }
  return label;
}

void check_item(const Table& row, std::string_view key, const std::string& id, const Rules& rules) {
  // An empty id passes, because it stands for an optional key that was left out.
  if (!id.empty() && !std::ranges::count(rules.items, id, &Item::id)) {
    row.fail(key, fmt::format("unknown item \"{}\"", id));
  }
}

View read_view(const Table& row) {
  using enum View::Kind;
  // The kind is not written in the file but follows from the keys: back makes a close-up even if
  // left is there too, and a view with neither is an item.
  return {.kind = row.has("back")   ? close_up
                  : row.has("left") ? room
                                    : item,
          .frame = row.whole("frame"),
          .left = row.text_or("left", ""),
          .right = row.text_or("right", ""),
          .back = row.text_or("back", ""),
          .clue = row.text_or("clue", "")};
}

Item read_item(const Table& row, const Rules& rules) {
  // Numbers must run from 1 without gaps in the file's order: after two items, the next row has to
  // say 3.
  const int number = int(rules.items.size()) + 1;
  if (row.whole("number") != number) row.fail("number", fmt::format("expected item {}", number));
  return {.number = number,
          .id = row.text("id"),
          .taken = row.text("taken"),
          .lies_in = view_at(row, "lies_in", rules),
          .holder = row.text_or("holder", ""),
          .opens = view_at(row, "opens", rules),
          .used_up = row.text_or("used_up", "")};
}

void read_drop_rule(const Table& row, const Rules& rules, Puzzle& puzzle) {
  puzzle.takes = row.texts("takes");
  for (const std::string& id : puzzle.takes) check_item(row, "takes", id, rules);
  puzzle.zone = row.text("zone");
  // Other families stop here, so places, alike and full are read for boards and swap tiles only.
  if (puzzle.family != Family::board && puzzle.family != Family::swap_tiles) return;
  for (const Table& place : row.tables("places")) {
    puzzle.places.push_back(
        {place.text("name"), place.text("symbol"), place.text("flag"), place.whole("frames")});
  }
  // The board pairs the two lists by index, so a missing place would leave an item with nowhere to
  // go.
  if (puzzle.places.size() != puzzle.takes.size()) row.fail("places", "expected one for each item");
  puzzle.alike = row.flag("alike");
  puzzle.full = row.text("full");
  // A board without a done flag of its own is done as soon as it is full.
  if (puzzle.done.empty()) puzzle.done = puzzle.full;
}

Puzzle read_puzzle(const Table& row, Family family, const Rules& rules,
                   const kit::Scenery& scenery) {
  Puzzle puzzle{.family = family,
                .id = row.text("id"),
                .symbol = row.text("symbol"),
                .name = row.text_or("name", ""),
                .view = view_at(row, "view", rules),
                .frames = row.whole("frames"),
                .guard = row.text_or("guard", ""),
                .done = row.text_or("done", ""),
                .consumes = row.text_or("consumes", ""),
                .reward = row.text_or("reward", ""),
                .hint = row.text_or("hint", ""),
                .start = row.wholes("start")};
  check_item(row, "consumes", puzzle.consumes, rules);
  check_item(row, "reward", puzzle.reward, rules);
  if (row.has("targets")) puzzle.answer = kit::Answer::of_dials(row, scenery);
  // Comes after the fields above are filled, since the drop rule depends on the family and may
  // fill in an empty done flag.
  if (row.has("takes")) read_drop_rule(row, rules, puzzle);
  return puzzle;
}

void check_guard(const Table& row, const Rules& rules) {
  if (!row.has("guard")) return;
  const std::string guard = row.text("guard");
  const auto shows_it = [&](const auto& view) { return view.second.clue == guard; };
  // A guard must be something that can come true: the done flag of a puzzle or the clue of a view.
  // Done flags taken over from full count as well.
  if (!std::ranges::count(rules.puzzles, guard, &Puzzle::done) &&
      std::ranges::none_of(rules.views, shows_it)) {
    row.fail("guard", fmt::format("expected a view or a puzzle to set \"{}\"", guard));
  }
}

}  // namespace

Rules Rules::read(const std::filesystem::path& file, const kit::Scenery& scenery) {
  const Table table = Table::read(file), views = table.table("views");
  Rules rules;
  for (const std::string& label : views.keys()) rules.views[label] = read_view(views.table(label));
  // Each item is added before the next is read, which is what lets read_item work out the expected
  // number from the size.
  for (const Table& row : table.tables("item")) rules.items.push_back(read_item(row, rules));
  std::vector<Table> rows;
  for (const auto& [key, family] : kFamilies) {
    for (const Table& row : table.tables(key)) {
      rules.puzzles.push_back(read_puzzle(row, family, rules, scenery));
      // Kept for the guard pass, which needs the row to say where a fault lies.
      rows.push_back(row);
    }
  }
  for (const Table& row : rows) check_guard(row, rules);
  // Left until the guard pass is over, so that it comes after the last read of a row.
  table.check_all_read();
  return rules;
}

}  // namespace latchkey::level21
