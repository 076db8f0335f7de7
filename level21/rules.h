#pragma once

#include <string>
#include <vector>

#include "kit/answer.h"

namespace latchkey::level21 {

/// A frame of the game clip that shows a room, a close-up or an item.
struct View {
  enum class Kind { room, close_up, item };

  Kind kind = Kind::item;
  int frame = 0;
  std::string left, right;  ///< The neighbours of a room.
  std::string back;         ///< The room of a close-up.
  std::string clue;         ///< The flag that is set by looking at it.
};

/// Something that the player can carry.
struct Item {
  int number = 0;       ///< Its identity in play and in the saved game, and its slot's frame.
  std::string id;       ///< What rows and scenes call it.
  std::string taken;    ///< The flag that says that it has been picked up.
  std::string lies_in;  ///< The close-up where it lies, unless it is a reward.
  std::string holder;   ///< The symbol of the clip that holds it there, if any.
  std::string opens;    ///< The view that a press on its slot opens; then it cannot be dragged.
  std::string used_up;  ///< The flag after which such an item is of no more use.

  std::string pickup_name() const { return "pt" + std::to_string(number); }
};

enum class Family {
  code_lock,
  sequence_pad,
  click_reveal,
  use_target,
  cup,
  board,
  swap_tiles,
  door_lock,
  exit_door,
};

/// Where a board takes one item.
struct Place {
  std::string name, symbol, flag;
  int frames = 0;
};

/// One row of the rules: a clip on a view that the player works on. A row that `takes` items is
/// also the drop rule for them.
struct Puzzle {
  Family family;
  std::string id;  ///< What scenes call it.
  std::string symbol, name, view;
  int frames = 0;
  std::string guard;  ///< The flag without which it does not open.
  std::string done;   ///< The flag that it sets.
  std::string consumes, reward;
  std::string hint;

  kit::Answer answer;  ///< Of a lock. For a pad the faces are its pads, the targets its presses.
  std::vector<int> start;  ///< The picture that each swap tile starts with.

  std::vector<std::string> takes;
  std::string zone;           ///< The child that a dragged item must overlap.
  std::vector<Place> places;  ///< One for each item that a board takes.
  bool alike = false;         ///< Any item goes to the first free place, not to one of its own.
  std::string full;           ///< The flag of a board with all its places filled.
};

/// The level's rules.toml.
struct Rules {
  static constexpr const char* kFirstView = "main1";
  /// The room with the exit door. A saved game never resumes there.
  static constexpr const char* kExitRoom = "main3";

  /// Throws a `ContentError` at the first fault.
  static Rules read(const std::filesystem::path& file, const kit::Scenery& scenery);

  const Item& item(std::string_view id) const;
  const Item& item(int number) const { return items.at(std::size_t(number - 1)); }
  /// In the order in which a drop is offered to them.
  std::vector<const Puzzle*> puzzles_on(std::string_view view) const;
  /// The item whose view that is, or null.
  const Item* item_that_opens(std::string_view view) const;
  /// The view in which an item is picked up.
  const std::string& source_of(const Item& item) const;
  /// The view in which a puzzle's guard flag is set.
  const std::string& setter_of(std::string_view flag) const;
  /// Every progress flag.
  std::set<std::string> flags() const;

  kit::ByName<View> views;
  std::vector<Item> items;  ///< By number.
  std::vector<Puzzle> puzzles;
};

}  // namespace latchkey::level21
