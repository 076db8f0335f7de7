#pragma once

#include "level21/level.h"
#include "level21/saved_game.h"
#include "runtime/text.h"

namespace latchkey::level21 {

/// The column of slots at the side. They show the saved game's items in one unbroken run from the
/// top: items move from slot to slot, and a dragged slot always goes back to its place.
class Inventory : public Clip {
 public:
  /// What the game does with an item that the player handles.
  struct Hands {
    std::function<bool(const Item&)> press;  ///< Says whether the item is to be dragged.
    std::function<void(const Item&, const Rect& place)> drop;
  };

  Inventory(Stage& stage, const Level& level, SavedGame& saved, Hands hands);

  /// Adds its scrollbar and the text for an item's name to its parent.
  void add_beside();
  /// Shows the saved game's items, at the start of play.
  void build() { rearrange(saved_.data().items); }

  /// Where on the stage the next item will go.
  Point landing_point() const;
  /// Pops an item into the first free slot.
  void put(const Item& item, Action popped_in);
  /// Takes an item out, if it is held, and closes the gap.
  void visiblefalse(const Item& item);
  /// Hides an item that keeps its slot, and shows it again.
  void hide(const Item& item);
  void visibletrue(const Item& item);
  /// Ends the press on a slot, if there is one.
  void release();

 private:
  void add_slot(int number);
  void press(Clip& slot);
  void rearrange(std::vector<int> items);
  void show_items();
  void scroll(double fraction);

  const Level& level_;
  SavedGame& saved_;
  Hands hands_;
  Clip &window_, &container_;
  std::vector<Clip*> slots_;
  std::set<int> hidden_;  ///< By item number.
  Handle<Text> name_text_;
  double nums_ = 0;  ///< Where the container is scrolling to.

  Handle<Clip> pressed_;
  const Item* dragged_ = nullptr;
  Point home_;  ///< Of the pressed slot.
};

}  // namespace latchkey::level21
