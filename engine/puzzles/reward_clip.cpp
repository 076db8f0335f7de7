/*
 * Runs a puzzle as a timeline: wait on a frame, play the opening once solved, then stop on "end"
 * and offer the reward. Frame handlers set in the constructor drive this, and families join in by
 * overriding `wire()`, `reach_end()` or `receive()`. Progress outlives the clip in the game's
 * `Var`, which is how a later visit finds a puzzle solved.
 */
#include "engine/puzzles/reward_clip.h"

#include <fmt/format.h>

#include "engine/facts.h"

namespace latchkey::engine {

RewardClip::RewardClip(Stage& stage, const Setting& setting)
    : Puppet(stage, setting.puzzle.takes.empty() ? "" : "door1", setting.puzzle.symbol),
      game_(setting.game),
      puzzle_(setting.puzzle) {
  const bool carried = puzzle_.family == Family::carried_board;
  if (carried) name = "board6";
  add_parts(carried ? add(kBox) : *this, setting.parts);
  if (puzzle_.has_board_front()) on_frame(1, [this] { await_board(); });
  on_frame(waiting_frame(), [this] { await_player(); });
  const int input_off = waiting_frame() + 1, input_on = puzzle_.end_frame - 1;
  // With `end_frame` 20 and no board front, input goes off on frame 2 and returns on 19. With
  // `end_frame` 2 it would go off on 2 and never return, as frame 1 is past.
  if (input_off < input_on && !carried && puzzle_.family != Family::exit_door) {
    on_frame(input_off, [this] { game_.mouse_disable_fun(); });
    on_frame(input_on, [this] { game_.mouse_enable_fun(); });
  }
  label_frame(puzzle_.end_frame, "end");
  on_frame(puzzle_.end_frame, [this] {
    stop();
    reach_end();
  });
}

void RewardClip::show_frame() {
  set_progress(progress_at(puzzle_, frame()));
  if (Clip* reward = offered_reward()) {
    reward->visible = frame() > waiting_frame() && !game_.var().is_set(taken_flag(puzzle_.reward));
  }
}

void RewardClip::await_board() {
  set_phase("board");
  // A board filled on an earlier visit goes straight to the puzzle behind it.
  if (game_.var().all_placed(puzzle_)) go_to(2);
}

void RewardClip::await_player() {
  stop();
  set_phase("puzzle");
  if (done()) return go_to("end");
  show_frame();
  wire();
}

void RewardClip::reach_end() {
  // What has swung or slid away must not stand between the player and the reward.
  for (const auto& part : children()) part->input = Input::off;
  // Boards and one-shots arrive here without `open()`, so the flag is set here for them.
  game_.var().set(puzzle_.done);
  if (Clip* reward = offered_reward()) game_.add_list_fun(*reward);
}

Clip* RewardClip::offered_reward() const {
  return puzzle_.reward.empty() ? nullptr : find_control(puzzle_.reward);
}

Clip& RewardClip::numbered(std::string_view stem, int number) const {
  return control(fmt::format("{}{}", stem, number));
}

Clip& RewardClip::input_control(std::string_view stem, int number) const {
  Clip& clip = numbered(stem, number);
  clip.input = Input::as_one;
  clip.hand_cursor = true;
  return clip;
}

void RewardClip::open() {
  game_.record_solved(puzzle_);
  play_from(waiting_frame() + 1);
}

bool RewardClip::place(const Clip& item) {
  if (!std::ranges::count(puzzle_.takes, item.name) || !overlaps(item)) return false;
  game_.var().set(placed_flag(item.name));
  if (Clip* copy = find_control(item.name)) copy->visible = true;
  return true;
}

bool RewardClip::receive(const Clip& item) {
  // The frame is tested first, so an item dropped later sets no flag.
  if (frame() != 1 || !place(item)) return false;
  // Behind a board front, frame 2 is where the puzzle waits; otherwise it begins the opening.
  if (game_.var().all_placed(puzzle_)) play_from(2);
  return true;
}

}  // namespace latchkey::engine
