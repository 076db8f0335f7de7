#pragma once

#include "engine/hand.h"
#include "engine/level_guide.h"
#include "runtime/device.h"

namespace latchkey::engine {

class Inventory;
class PlayClock;

/// The main clip of a level, "gameMc". Each screen and each view is one of its frames, and every
/// move is a jump: what stands on a view is made anew on each entry, from the level and `Var`.
class GameClip : public Clip {
 public:
  /// `number` and `title` are the level's, for its screens.
  GameClip(Stage& stage, Device& device, const LevelGuide& guide, const Level& level, int number,
           std::string title);

  const Level& level() const { return level_; }
  int number() const { return number_; }
  const Rules& rules() const { return level_.rules(); }
  Var& var() { return var_; }
  Device& device() const { return device_; }

  // What the clips on a view may ask of it.

  /// Offers an item to be picked up, or hides it if it has been.
  void add_list_fun(Clip& pickup) { hand_->offer(pickup); }
  void mouse_disable_fun() { input = Input::off; }
  void mouse_enable_fun() { input = Input::on; }
  /// Takes an item out of the inventory, if it is there.
  void remove_inv_item(std::string_view item);
  /// Uses up what a puzzle consumes and sets its done flag.
  void record_solved(const Puzzle& puzzle);
  /// A puzzle's winning move is under way: it counts even if the view is left before it ends.
  void expect_solved(const Puzzle& puzzle) { winning_ = &puzzle; }
  /// Ends the game after that long. Only the first call in a play counts.
  void end_game_after(double milliseconds);

  /// Opens an item view, from which its close button leads back to the view shown now.
  void open_item_view(const std::string& view);

 private:
  // game_clip.cpp: the screens, and the start and end of a play.
  void show_start();
  void show_instructions();
  void init();
  void add_controls();
  void gover_fun();
  void show_score();
  /// Adds a screen's button, which answers from a millisecond later.
  void add_screen_button(std::string button_name, std::string caption, Point at, bool main,
                         Action pressed);
  void add_more_games_button(Point at);

  // game_clip_views.cpp: the views.
  void show_view(const std::string& view_label, const View& view);
  kit::Staging staging_for(const std::string& view_label) const;
  void add_hotspot(const View::Hotspot& hotspot, const kit::Figure& figure);
  void add_loose_item(const kit::Part& part, const std::string& view_label);
  void follow(std::string View::*way);
  void close_item_view();

  Device& device_;
  const LevelGuide& guide_;
  const Level& level_;
  int number_;
  std::string title_;
  Var var_;

  // These last from "init" to the end of the game.
  Handle<Inventory> inventory_;
  Handle<Hand> hand_;
  Handle<PlayClock> clock_;
  const Puzzle* winning_ = nullptr;
  bool ending_ = false;
  int seconds_played_ = 0;
};

}  // namespace latchkey::engine
