/*
 * Runs the timeline from waiting, through the animation, to the reward. The saved done flag
 * decides where it starts, and it is set before the animation plays, so a view left early comes
 * back finished.
 */
#include "level21/puzzles/puzzle_clip.h"

namespace latchkey::level21 {

PuzzleClip::PuzzleClip(Stage& stage, const Setting& setting, int waiting_frame)
    : Puppet(stage, setting.puzzle.name, setting.puzzle.symbol),
      game_(setting.game),
      puzzle_(setting.puzzle),
      waiting_frame_(waiting_frame) {
  add_parts(*this, setting.parts);
  if (!puzzle_.reward.empty()) {
    reward_ = &control(puzzle_.reward);
    reward_->name = game_.rules().item(puzzle_.reward).pickup_name();
  }
  // With 20 frames and waiting on 1, input goes off on 2 and returns on 19. With 3 frames both
  // would fall on 2, so input is left alone.
  const int input_off = waiting_frame + 1, input_on = puzzle_.frames - 1;
  on_frame(waiting_frame, [this] { await_player(); });
  if (input_off < input_on) {
    on_frame(input_off, [this] { game_.enablefalse(); });
    on_frame(input_on, [this] { game_.enabletrue(); });
  }
  on_frame(puzzle_.frames, [this] { offer_reward(); });
}

void PuzzleClip::show_frame() {
  // Waiting on 2 of 12 frames, frame 7 gives 0.5; frame 1 would fall below zero and is held at 0.
  set_progress(std::max(0.0, double(frame() - waiting_frame_) / (puzzle_.frames - waiting_frame_)));
  if (!reward_) return;
  reward_->visible = frame() > waiting_frame_ && !is_set(game_.rules().item(puzzle_.reward).taken);
}

void PuzzleClip::await_player() { is_set(puzzle_.done) ? go_to(puzzle_.frames) : wire(); }

void PuzzleClip::offer_reward() {
  stop();
  if (reward_) game_.offer(*reward_, game_.rules().item(puzzle_.reward));
}

bool PuzzleClip::accepts(const Item& item, const Rect& place) const {
  // Frame 1 and not the waiting frame, since swap tiles take their items on 1 and wait on 2.
  return frame() == 1 && std::ranges::count(puzzle_.takes, item.id) &&
         control(puzzle_.zone).bounds().overlaps(place);
}

void PuzzleClip::receive(const Item& item) {
  game_.inventory().visiblefalse(item);
  game_.sharedobj().set(puzzle_.done);
  play_from(2);
}

void PuzzleClip::arm(Clip& part, Action clicked) {
  part.input = Input::as_one;
  part.hand_cursor = true;
  part.on(Event::click, "clicked", std::move(clicked));
  armed_.push_back(&part);
}

void PuzzleClip::disarm() {
  for (Clip* part : armed_) part->input = Input::off;
}

void PuzzleClip::solve() {
  if (!puzzle_.consumes.empty()) {
    game_.inventory().visiblefalse(game_.rules().item(puzzle_.consumes));
  }
  game_.sharedobj().set(puzzle_.done);
  open_soon();
}

void PuzzleClip::open_soon() {
  // Clicks stop now, not when the animation starts, so none can land during the pause.
  disarm();
  after(400, [this] { play_from(waiting_frame_ + 1); });
}

}  // namespace latchkey::level21
