/*
 * Answers questions about finished rules by searching their lists in order, with null or an empty
 * string when nothing matches. The lookups assume rules that have passed the checks made on
 * reading.
 */
#include "engine/rules.h"

#include <charconv>

namespace latchkey::engine {
namespace {

// The pointer leads into the list itself, so it holds only until that list changes.
template <class T>
const T* find_by(const std::vector<T>& list, std::string T::*field, std::string_view value) {
  const auto found = std::ranges::find(list, value, field);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

const Puzzle* Rules::puzzle_on(std::string_view view) const {
  return find_by(puzzles, &Puzzle::view, view);
}

const ItemView* Rules::item_view(std::string_view view) const {
  return find_by(item_views, &ItemView::view, view);
}

const ItemView* Rules::opened_by(const std::string& item) const {
  if (const ItemView* own = find_by(item_views, &ItemView::item, item)) return own;
  const ItemView* box = find_by(item_views, &ItemView::item, kBox);
  // An item without a view of its own opens the box if the carried board there takes it.
  return box && std::ranges::count(puzzle_on(box->view)->takes, item) ? box : nullptr;
}

const ItemHolder* Rules::holder_of(std::string_view item) const {
  return find_by(holders, &ItemHolder::item, item);
}

std::string Rules::source_of(const std::string& item) const {
  if (const ItemHolder* holder = holder_of(item)) return holder->view;
  const Puzzle* puzzle = find_by(puzzles, &Puzzle::reward, item);
  return puzzle ? puzzle->view : "";
}

std::string Rules::setter_of(const std::string& flag) const {
  for (const auto& [label, view] : views) {
    if (view.clue_flag == flag) return label;
  }
  for (const Puzzle& puzzle : puzzles) {
    // Compares the flag with the placed flag of each item taken, so "key_hitted" leads to the
    // puzzle that takes "key".
    if (puzzle.done == flag || std::ranges::count(puzzle.takes, flag, placed_flag)) {
      return puzzle.view;
    }
  }
  return "";
}

int view_number(std::string_view label) {
  int number = 0;
  // The digits must run to the end: "p12" gives 12, while "p07" and "p1x" give 0. A lone "p" or a
  // number too large for an int leaves `number` at 0.
  const bool whole = label.starts_with('p') && !label.starts_with("p0") &&
                     std::from_chars(label.begin() + 1, label.end(), number).ptr == label.end();
  return whole ? number : 0;
}

}  // namespace latchkey::engine
