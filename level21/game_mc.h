#pragma once

#include "kit/controls.h"
#include "kit/guide.h"
#include "level21/inventory.h"
#include "level21/level.h"
#include "level21/saved_game.h"
#include "level21/sounds.h"

namespace latchkey::level21 {

class PuzzleClip;

/// The game clip. Its frames are the level's screens and views; it moves between them by the name
/// of whatever is clicked, and carries items from pickups to the inventory and on to puzzles.
class GameMc : public Clip {
 public:
  GameMc(Stage& stage, Device& device, const Level& level, const kit::Guide& guide,
         std::string title);

  const Rules& rules() const { return level_.rules(); }
  const Data& data() const { return sharedobj_.data(); }
  SavedGame& sharedobj() { return sharedobj_; }
  Inventory& inventory() { return *inventory_; }
  Device& device() { return device_; }

  /// Pointer input of the whole level, off and on. The calls do not nest.
  void enablefalse() { input = Input::off; }
  void enabletrue() { input = Input::on; }
  void playsound(std::string_view sound) { sounds_.playsound(sound); }

  /// Makes a clip the pickup of an item: hidden if that is taken, else taken by a click.
  void offer(Clip& pickup, const Item& item);
  /// Ends play, forgets the saved game and shows the score.
  void finish();

 private:
  // The screens, in game_mc_screens.cpp.
  void show_start();
  void show_instructions();
  void show_score();
  void add_share_buttons();
  Clip& add_screen_button(std::string button_name, std::string caption, Point at,
                          kit::Emphasis emphasis, Action clicked);

  // Play, in game_mc.cpp.
  void add_controls();
  void add_pause();
  void startgame();
  void tick();
  void removel();
  /// Flies an item from the pointer into the inventory.
  void clickFunction(const Item& item);
  bool press_item(const Item& item);
  void drop(const Item& item, const Rect& place);

  // The views, in game_mc_views.cpp.
  void show_view(const std::string& view_label, const View& view);
  void record(const std::string& view_label, const View& view);
  void add_loose_item(const kit::Part& part, const View& view);
  void add_ways(const View& view, const kit::Figure& figure);
  /// Goes where the name of a clicked clip says.
  void zoomFun(const std::string& clicked);
  void close_item_view();

  Device& device_;
  const Level& level_;
  const kit::Guide& guide_;
  std::string title_;
  SavedGame sharedobj_;
  Sounds sounds_;

  Handle<Inventory> inventory_;
  Handle<Text> timeText_;
  std::vector<Handle<PuzzleClip>> puzzles_;  ///< Those of the view shown.
  std::string lastFrame_;                    ///< The view that an item's view was opened from.
  TimerId clock_ = 0;
  bool pausevar_ = false;
  int seconds_played_ = 0;  ///< Of the game that has just been won.
};

}  // namespace latchkey::level21
