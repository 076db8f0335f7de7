#pragma once

#include <functional>

#include "engine/game_clip.h"
#include "runtime/stage.h"

namespace latchkey::tools {

/// Plays a level of the engine as a person would: by pointer alone, and pressing only what a press
/// really reaches. The tests, the contact sheets and the benchmark all play through it. It throws
/// `std::runtime_error` when it cannot go on.
class Player {
 public:
  enum class Moment {
    entered,  ///< A view or a screen has just been entered.
    ready,    ///< A puzzle is about to be given its answer.
    moving,   ///< Something is in the middle of opening.
    open,     ///< It has opened, and its reward is still there.
  };

  Player(Stage& stage, engine::GameClip& game) : stage_(stage), game_(game) {}

  std::function<void(Moment)> notices = [](Moment) {};
  /// Called after each pointer event, and for each 60th of a second that it waits.
  Action looks = [] {};

  /// From the start screen to the first view.
  void begin();
  /// Enters every view that arrows and hotspots lead to.
  void tour();
  /// Does what is still to do of a step.
  void perform(const engine::Step& step);
  /// Follows the level's solution, from wherever the play stands, to the score screen.
  void win();

  void go_to(const std::string& view);
  void give_answer(const engine::Puzzle& puzzle);
  void drop(const std::string& item, Point at);
  void drop_on_target(const std::string& item);
  void tap(Clip& clip);
  /// Taps a child of the game clip, or with a path such as "walk/closeBtn", one further down.
  void tap(std::string_view path) { tap(find(path)); }
  Clip& find(std::string_view path) const;
  /// A control of the puzzle on the view shown.
  Clip& control(const std::string& name) const;
  /// An item in the inventory, scrolled into sight.
  Clip& carried(const std::string& item);
  void wait(double milliseconds);
  /// Waits until the game takes input again.
  void settle();

 private:
  void solve(const engine::Puzzle& puzzle);
  void watch_opening();
  void pick_up(const std::string& item);
  void open_item_view(const engine::ItemView& item_view);
  /// Taps a control that leads to another view.
  void walk(Clip& control);
  /// The control to tap next on the shortest way from the view shown to another.
  std::string next_control(const std::string& goal) const;
  Point reach(Clip& clip) const;
  std::string view() const { return std::string(game_.label()); }
  [[noreturn]] void fail(const std::string& what) const;

  Stage& stage_;
  engine::GameClip& game_;
};

}  // namespace latchkey::tools
