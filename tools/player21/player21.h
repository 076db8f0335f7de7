#pragma once

#include <functional>

#include "level21/game_mc.h"
#include "level21/solution.h"
#include "tests/support/pointer.h"

namespace latchkey::tools {

/// Plays level 21 as a person would: by pointer alone, and pressing only what a press really
/// reaches. It throws `std::runtime_error` when it cannot go on.
class Player21 : public testing::Pointer {
 public:
  enum class Moment {
    entered,  ///< A view or a screen has just been entered.
    ready,    ///< A puzzle is about to be given its answer.
    moving,   ///< An item is in flight, or something is opening or about to.
    open,     ///< It has opened, and its reward is still there.
    rested,   ///< A step is over.
  };

  explicit Player21(Stage& stage) : Pointer(stage), stage_(stage) {}

  std::function<void(Moment)> notices = [](Moment) {};
  /// Called on entering a view, and for each 60th of a second that it waits.
  Action looks = [] {};

  level21::GameMc& game() const { return static_cast<level21::GameMc&>(get("gameMc")); }
  std::string view() const { return std::string(game().label()); }

  /// From the start screen into play, by Continue if that is offered.
  void begin();
  /// Enters every room and close-up.
  void tour();
  /// Does what is still to do of a step.
  void perform(const level21::Step& step);
  /// Follows the solution, from wherever the play stands, up to the step on that view.
  void play_until(std::string_view stop);
  void win();

  void go_to(const std::string& goal);
  /// The slot of an item, scrolled into sight.
  Clip& slot_of(const std::string& item);
  /// Lets an item go in the middle of a clip.
  void drop(const std::string& item, std::string_view path);
  /// Turns dials, presses pads or swaps tiles, and does not wait for what follows.
  void give_answer(const level21::Puzzle& puzzle);
  void wait(double milliseconds);
  /// Waits for that long at least, and until the game takes input again.
  void settle(double milliseconds = 0);

 private:
  void solve(const level21::Puzzle& puzzle);
  void sort_tiles(int count);
  bool is_set(const std::string& flag) const { return game().data().is_set(flag); }

  Stage& stage_;
};

}  // namespace latchkey::tools
