/*
 * Builds the rules of a level from its file and refuses those that do not fit together. Puzzles
 * are read first, then the ordinary views, and after them the item and exit views, which may not
 * reuse an ordinary one. Only when everything is read are the known items and flags gathered from
 * whatever offers or sets them, and each name that a row mentions is checked against those lists.
 * Errors carry the place in the file where the name stands.
 */
#include <fmt/format.h>

#include "engine/read_puzzle.h"
#include "engine/rules.h"

namespace latchkey::engine {
namespace {

using kit::ContentError;
using kit::Table;

constexpr int kMostViews = 35;

View& declare_view(Rules& rules, const std::string& label, const kit::Where& where) {
  // A label that is not a view's has the number 0, so this refuses it as well.
  if (view_number(label) < 1 || view_number(label) > kMostViews) {
    throw ContentError(where, fmt::format("expected a view p1 to p35, not \"{}\"", label));
  }
  // A view that is declared again keeps its first entry, with the place in the file where it was
  // first named.
  return rules.views.try_emplace(label, View{.where = where}).first->second;
}

/// A view that no arrow or hotspot leads to.
void declare_special_view(Rules& rules, const Table& row, std::string_view key, View::Kind kind) {
  // Works only once the ordinary views have been declared, since it tells a view's other uses by
  // its being there already.
  if (rules.views.contains(row.text(key))) row.fail(key, "expected a view that has no other use");
  declare_view(rules, row.text(key), row.where(key)).kind = kind;
}

View& known_view(Rules& rules, const std::string& label, const kit::Where& where) {
  const auto found = rules.views.find(label);
  if (found == rules.views.end()) {
    throw ContentError(where, fmt::format("unknown view \"{}\"", label));
  }
  return found->second;
}

/// The views are those that the arrows and hotspots lead to. Each goes back to where it is opened.
void read_ways(const Table& file, Rules& rules) {
  // The first view exists even if no arrow or hotspot leads to it.
  declare_view(rules, Rules::kFirstView, file.where());
  const Names row = file.texts("row");
  for (std::size_t i = 0; i < row.size(); ++i) {
    View& room = declare_view(rules, row[i], file.where("row"));
    // Neighbours in the row lead to each other and the ends stay open: in p1, p2, p3 the view p2
    // has p1 on its left and p3 on its right, while p1 has no left.
    if (i > 0) room.left = row[i - 1];
    if (i + 1 < row.size()) room.right = row[i + 1];
  }
  const Table hotspots = file.table("hotspots");
  for (const std::string& from : hotspots.keys()) {
    const Table targets = hotspots.table(from);
    for (const std::string& name : targets.keys()) {
      View& target = declare_view(rules, targets.text(name), targets.where(name));
      // A view has a single way back, so a second hotspot to it would leave unclear where that
      // goes.
      if (!target.back.empty()) targets.fail(name, "expected only one hotspot to lead there");
      target.back = from;
      // The view that a hotspot stands on has to be declared by now, through the row or an earlier
      // hotspot.
      known_view(rules, from, hotspots.where(from)).hotspots.push_back({name, targets.text(name)});
    }
  }
}

void read_item_views(const Table& file, Rules& rules) {
  for (const Table& row : file.tables("item_view")) {
    declare_special_view(rules, row, "view", View::Kind::item);
    rules.item_views.push_back({row.text("view"), row.text("item"), row.text_or("used_up", "")});
  }
}

void read_exit(const Table& file, Rules& rules) {
  const std::vector<Table> doors = file.tables("exit_door");
  if (doors.size() != 1) file.fail("exit_door", "expected one [[exit_door]]");
  const Table& row = doors[0];
  const std::string type = row.text("type");
  if (type.size() != 1 || type[0] < 'A' || type[0] > 'D') row.fail("type", "expected A, B, C or D");
  Exit& exit = rules.exit;
  exit.type = static_cast<Exit::Type>(type[0] - 'A');
  exit.door_view = row.text("view");
  exit.back_button = row.flag("back_button");
  // Type D plays on the door's own view and has no other to declare.
  if (exit.type != Exit::Type::d) {
    declare_special_view(rules, row, "exit_view", View::Kind::exit);
    exit.exit_view = row.text("exit_view");
  }
  // Always finds one: the file has exactly one exit door, and the puzzles, one for each row, have
  // been read before this.
  Puzzle& door = *std::ranges::find(rules.puzzles, Family::exit_door, &Puzzle::family);
  if (exit.type == Exit::Type::b || exit.type == Exit::Type::c) {
    declare_special_view(rules, row, "final_view", View::Kind::final);
    exit.final_view = row.text("final_view");
    // Only type B names its last frame; for C and the other types it is fixed. The check below can
    // therefore fail for B alone.
    door.end_frame = exit.type == Exit::Type::b ? row.whole("last_frame") : 46;
    if (door.end_frame < 4) row.fail("last_frame", "expected a frame after the third");
  } else {
    door.end_frame = 92;
  }
}

// Leaves out empty names, which stand for "none", and those already listed.
void add_new(Names& names, const std::string& name) {
  if (!name.empty() && !std::ranges::count(names, name)) names.push_back(name);
}

/// The items are those that something offers, and the flags those that something sets.
void gather_items_and_flags(Rules& rules) {
  for (const ItemHolder& holder : rules.holders) add_new(rules.items, holder.item);
  for (const Puzzle& puzzle : rules.puzzles) add_new(rules.items, puzzle.reward);
  // Every item has to be gathered before this, as each brings two flags of its own.
  for (const std::string& item : rules.items) {
    rules.flags.insert(rules.flags.end(), {taken_flag(item), placed_flag(item)});
  }
  for (const auto& [label, view] : rules.views) add_new(rules.flags, view.clue_flag);
  for (const Puzzle& puzzle : rules.puzzles) {
    add_new(rules.flags, puzzle.done);
    if (puzzle.family != Family::carried_board) continue;
    // The box joins the items after their flags were made, so being listed here does not give it
    // the usual pair. Its own flag for being taken is added instead, and the one for being full
    // comes in as the puzzle's `done`.
    add_new(rules.items, kBox);
    add_new(rules.flags, kBoxTaken);
  }
}

void check_known(const Names& known, std::string_view kind, const std::string& name,
                 const kit::Where& where) {
  // An empty name means that the row names nothing, and passes.
  if (!name.empty() && !std::ranges::count(known, name)) {
    throw ContentError(where, fmt::format("unknown {} \"{}\"", kind, name));
  }
}

void check_references(Rules& rules) {
  for (const ItemHolder& holder : rules.holders) known_view(rules, holder.view, holder.where);
  for (const Puzzle& puzzle : rules.puzzles) {
    const View::Kind kind = known_view(rules, puzzle.view, puzzle.where).kind;
    if (kind == View::Kind::exit || kind == View::Kind::final) {
      throw ContentError(puzzle.where, "expected a view that comes before the exit");
    }
    for (const std::string& flag : puzzle.guards)
      check_known(rules.flags, "flag", flag, puzzle.where);
    for (const std::string& item : puzzle.takes)
      check_known(rules.items, "item", item, puzzle.where);
    check_known(rules.items, "item", puzzle.consumes, puzzle.where);
    const ItemView* item_view = rules.item_view(puzzle.view);
    // Holds both ways: a carried board has to be on the box's item view, and no other family may
    // be there.
    if ((puzzle.family == Family::carried_board) != (item_view && item_view->item == kBox)) {
      throw ContentError(puzzle.where, "expected a carried board on the item view of \"boxmc\"");
    }
  }
  for (const ItemView& item_view : rules.item_views) {
    // Cannot miss, as each item view was declared when its row was read.
    const kit::Where& where = rules.views.at(item_view.view).where;
    check_known(rules.items, "item", item_view.item, where);
    check_known(rules.flags, "flag", item_view.used_up, where);
    // The loop above sees only views that have a puzzle, so a box view without one is caught here.
    // `opened_by()` relies on this when it looks up the board.
    if (item_view.item == kBox && !rules.puzzle_on(item_view.view)) {
      throw ContentError(where, "expected a carried board on this view");
    }
  }
}

}  // namespace

Rules Rules::read(const std::filesystem::path& file, const kit::Scenery& scenery) {
  const Table table = Table::read(file);
  Rules rules{.symbol = table.text("symbol"), .puzzles = read_puzzles(table, scenery)};
  // The order counts from here on. Ordinary views come before the special ones, which must be new,
  // and clues come after both because they may only name a view that exists.
  read_ways(table, rules);
  read_item_views(table, rules);
  read_exit(table, rules);
  const Table clues = table.table("clues");
  for (const std::string& view : clues.keys()) {
    known_view(rules, view, clues.where(view)).clue_flag = clues.text(view);
  }
  for (const Table& row : table.tables("item_holder")) {
    rules.holders.push_back({row.where(), row.text("symbol"), row.text("item"), row.text("view"),
                             row.text_or("mirror", "")});
  }
  // Has to follow the last read of the table, or keys that are still to be read would count as
  // left over.
  table.check_all_read();
  gather_items_and_flags(rules);
  // Needs the lists of items and flags that the line above fills.
  check_references(rules);
  return rules;
}

}  // namespace latchkey::engine
