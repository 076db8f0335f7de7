/*
 * Answers questions about the level by searching its tables in order, so the first match wins. The
 * pointers and references returned lead into those tables, and hold as long as the tables are not
 * changed.
 */
#include "level21/rules.h"

namespace latchkey::level21 {

// The id must be that of an item in the rules, since there is no result for an unknown one.
const Item& Rules::item(std::string_view id) const {
  return *std::ranges::find(items, id, &Item::id);
}

std::vector<const Puzzle*> Rules::puzzles_on(std::string_view view) const {
  std::vector<const Puzzle*> found;
  for (const Puzzle& puzzle : puzzles) {
    if (puzzle.view == view) found.push_back(&puzzle);
  }
  return found;
}

const Item* Rules::item_that_opens(std::string_view view) const {
  const auto found = std::ranges::find(items, view, &Item::opens);
  return found == items.end() ? nullptr : &*found;
}

const std::string& Rules::source_of(const Item& item) const {
  const auto giver = std::ranges::find(puzzles, item.id, &Puzzle::reward);
  return giver == puzzles.end() ? item.lies_in : giver->view;
}

// Clues of views are tried before the done flags of puzzles. The flag must be set by one of the
// two.
const std::string& Rules::setter_of(std::string_view flag) const {
  for (const auto& [label, view] : views) {
    if (view.clue == flag) return label;
  }
  return std::ranges::find(puzzles, flag, &Puzzle::done)->view;
}

std::set<std::string> Rules::flags() const {
  std::set<std::string> all;
  for (const auto& [label, view] : views) all.insert(view.clue);
  for (const Item& item : items) all.insert(item.taken);
  for (const Puzzle& puzzle : puzzles) {
    all.insert({puzzle.done, puzzle.full});
    for (const Place& place : puzzle.places) all.insert(place.flag);
  }
  // An unused flag field is an empty string, so those are collected with the rest and dropped
  // together here.
  all.erase("");
  return all;
}

}  // namespace latchkey::level21
