#pragma once

#include "runtime/clip.h"

namespace latchkey::engine {

class GameClip;

/// The bar "invMc": a strip of the items that the player carries, newest first, with two buttons
/// that scroll it while the pointer is over them. An item is the very clip that was picked up.
class Inventory : public Clip {
 public:
  Inventory(Stage& stage, GameClip& game);

  /// Takes a clip from wherever it is into the first slot, with the game's input off meanwhile.
  void fly_in(Clip& item);
  /// An item that is in its slot, or null.
  Clip* find(std::string_view item) const { return strip_->child(item); }
  /// Removes an item if it is in its slot, and closes the gap.
  void remove_item(std::string_view item);

  /// Takes an item out of the strip, to lie over everything at a point of the stage.
  void lift(Clip& item, Point at);
  void put_back(Clip& item);

 private:
  void add_scroll_button(std::string button_name, std::string glyph, Point at, int direction);
  void scroll();
  double home_of(const Clip& item) const;
  double leftmost_scroll() const;

  GameClip& game_;
  Clip* strip_;
  std::vector<Clip*> items_;  ///< Oldest first.
  double target_x_ = 0;       ///< Where the strip is gliding to.
  double speed_ = 0;          ///< Of the target, in units a frame.
};

}  // namespace latchkey::engine
