/*
 * Fills a puzzle's places one item at a time. A drop picks a place, saves its flag and plays that
 * place's clip, and when the last flag is set the board saves its full flag and moves on after a
 * pause. Each clip turns the level's input off while it plays.
 */
#include "level21/puzzles/board.h"

#include "runtime/stage.h"

namespace latchkey::level21 {

Board::Board(Stage& stage, const Setting& setting, int waiting_frame)
    : PuzzleClip(stage, setting, waiting_frame) {
  // Items and places are paired by index, so both lists must keep the same order.
  for (std::size_t i = 0; i < puzzle_.places.size(); ++i) {
    set_up(control(puzzle_.takes[i]), puzzle_.places[i]);
  }
}

void Board::set_up(Clip& clip, const Place& place) {
  clip.name = place.name;
  clip.symbol = place.symbol;
  clip.on_frame(2, [this, &clip, &place] {
    game_.enablefalse();
    clip.visible = true;
    clip.scale_x = clip.scale_y = 1.5;
    // The shrinking lasts from frame 2 until input returns on the last frame but one: with 15
    // frames, that is the 12 steps from 2 to 14.
    clip.tween(
        {.scale_x = 1, .scale_y = 1, .seconds = (place.frames - 3.0) / Stage::kFramesPerSecond});
  });
  clip.on_frame(place.frames - 1, [this] { game_.enabletrue(); });
  clip.on_frame(place.frames, [&clip] { clip.stop(); });
  if (is_set(place.flag)) clip.go_to(place.frames);
}

const Place& Board::place_for(const Item& item) const {
  const auto& places = puzzle_.places;
  if (puzzle_.alike) {
    return *std::ranges::find_if(places,
                                 [this](const Place& place) { return !is_set(place.flag); });
  }
  return places[std::size_t(std::ranges::find(puzzle_.takes, item.id) - puzzle_.takes.begin())];
}

void Board::receive(const Item& item) {
  // Chosen before the flag is set, or an alike item would be sent to the next empty place.
  const Place& place = place_for(item);
  game_.inventory().visiblefalse(item);
  game_.sharedobj().set(place.flag);
  control(place.name).play_from(2);
  if (!std::ranges::all_of(puzzle_.places, [this](const Place& p) { return is_set(p.flag); }))
    return;
  game_.sharedobj().set(puzzle_.full);
  after(300, [this] { move_on(); });
}

void Board::move_on() {
  // The last place may not have given input back yet, and now it never will.
  for (const Place& place : puzzle_.places) control(place.name).go_to(place.frames);
  game_.enabletrue();
  go_on();
}

}  // namespace latchkey::level21
