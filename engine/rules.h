#pragma once

#include <string>
#include <vector>

#include "engine/slide_board.h"
#include "kit/answer.h"

namespace latchkey::engine {

using Names = std::vector<std::string>;

/// The item that a carried board's box is while it is in the inventory.
inline const std::string kBox = "boxmc";
/// The flag that a carried board sets when it is full, and the one set when it is then handed out.
inline const std::string kBoxFull = "seen1", kBoxTaken = "boxmcTaken";

inline std::string taken_flag(const std::string& item) { return item + "_taken"; }
inline std::string placed_flag(const std::string& item) { return item + "_hitted"; }

enum class Family {
  code_lock,
  click_counter,
  sequence_pad,
  swap_tiles,
  token_slide,
  grid_slide,
  click_reveal,
  placement_board,
  use_target,
  one_shot,
  carried_board,
  exit_door,
};

/// One row of a level's rules. A view holds at most one, so it is known by its view.
struct Puzzle {
  Family family;
  kit::Where where;
  std::string symbol, view;
  Names guards;      ///< Flags that must all be set before its answer counts.
  std::string done;  ///< The flag that it sets, if any.
  std::string consumes, reward;
  Names takes;         ///< The items that are dropped on it.
  int end_frame = 14;  ///< The frame labelled "end". Input returns on the one before.
  std::string hint;    ///< How to read its clue.

  kit::Answer answer;
  std::vector<int> start;  ///< Swap tiles: the place on which each tile starts.
  SlideBoard board;
  std::vector<std::pair<int, int>> moves;  ///< A slide's solution: from which node to which.
  std::string success_trace;

  /// Whether it is first a board, and a puzzle only once that is full.
  bool has_board_front() const {
    return !takes.empty() && (family == Family::swap_tiles || family == Family::grid_slide);
  }
};

struct View {
  enum class Kind { place, item, exit, final };
  struct Hotspot {
    std::string name, to;
  };

  Kind kind = Kind::place;
  kit::Where where;
  std::string back, left, right;  ///< Where those buttons lead; empty if they are not shown.
  std::vector<Hotspot> hotspots;
  std::string clue_flag;  ///< Set on each entry.
};

/// What a press on an item in the inventory opens, instead of starting a drag.
struct ItemView {
  std::string view;
  std::string item;     ///< `kBox` for a carried board, which the items it takes open too.
  std::string used_up;  ///< If this flag is set when the view is closed, the item is gone.
};

/// An item that lies about from the start.
struct ItemHolder {
  kit::Where where;
  std::string symbol, item, view;
  std::string mirror;  ///< The symbol of its picture in the room, if that is a clip of its own.
};

/// The road from the exit door to the end of the game.
struct Exit {
  enum class Type {
    a,  ///< At once to the exit view, whose animation ends the game.
    b,  ///< At once to the exit view, and from there to the final view.
    c,  ///< Like `b`, but after a second's wait.
    d,  ///< The door plays where it stands, and ends the game.
  };

  Type type = Type::a;
  std::string door_view, exit_view, final_view;
  bool back_button = false;  ///< The exit view shows it, though it leads nowhere.
};

/// The logic of a level, as its rules.toml gives it; docs/making-a-level.md describes that file.
struct Rules {
  static inline const std::string kFirstView = "p1";

  /// Throws a `ContentError` at the first thing that is wrong.
  static Rules read(const std::filesystem::path& file, const kit::Scenery& scenery);

  std::string symbol;
  kit::ByName<View> views;
  std::vector<ItemView> item_views;
  std::vector<Puzzle> puzzles;  ///< In view order.
  std::vector<ItemHolder> holders;
  Exit exit;
  Names items, flags;

  const Puzzle* puzzle_on(std::string_view view) const;
  const ItemView* item_view(std::string_view view) const;
  /// The item view that a press on an item opens, or null.
  const ItemView* opened_by(const std::string& item) const;
  const ItemHolder* holder_of(std::string_view item) const;
  /// The view on which an item is first offered; empty for the box.
  std::string source_of(const std::string& item) const;
  /// The view on which a flag comes to be set.
  std::string setter_of(const std::string& flag) const;
};

/// The N of the label "pN", or 0 for any other label.
int view_number(std::string_view label);

}  // namespace latchkey::engine
