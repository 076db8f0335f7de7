#pragma once

#include "engine/rules.h"
#include "runtime/clip.h"

namespace latchkey::engine {

class GameClip;
class Inventory;

/// What the player does with items: picks them up, presses them in the inventory to look at or drag
/// them, and drops them on the view's puzzle. It shows nothing; it is a clip so that its listeners
/// end with the play.
class Hand : public Clip {
 public:
  Hand(Stage& stage, GameClip& game, Inventory& inventory);

  void offer(Clip& pickup);

 private:
  void take(Clip& pickup);
  void press(Clip& item);
  /// Opens the item view for a pressed item, and returns whether that item is still in hand.
  bool open(const ItemView& item_view, Clip& item);
  void release();
  /// Puts the item in hand back into its slot and returns it.
  Clip& let_go();

  GameClip& game_;
  Inventory& inventory_;
  Handle<Clip> held_;
};

}  // namespace latchkey::engine
