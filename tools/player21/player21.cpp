/*
 * Plays level 21 through pointer events while moving the stage's clock on itself. A solution step
 * is first applied to a copy of the game data, and one that would change no flag is skipped, so
 * play can resume from wherever it stands. For the rest, go_to walks view by view to the step's
 * view, solve feeds each unfinished puzzle its items and then its answer, and settle holds back
 * until input returns. The notices and looks callbacks run between these moves, so a caller can
 * observe the stage.
 */
#include "tools/player21/player21.h"

#include <fmt/format.h>

namespace latchkey::tools {

using namespace level21;

// Advances in frames of at most a 60th of a second, cutting the last short to end exactly on time:
// 40 ms runs as 16.7, 16.7 and 6.7, with three calls of looks. Zero advances nothing.
void Player21::wait(double milliseconds) {
  constexpr double kStep = 1000.0 / 60;
  for (const double until = stage_.now() + milliseconds; stage_.now() < until; looks()) {
    stage_.advance(std::min(until - stage_.now(), kStep));
  }
}

// Patience counts from the start of the wait, not from when input went off, so asking for much
// more than 10 seconds throws even if input is on.
void Player21::settle(double milliseconds) {
  constexpr double kGlance = 100, kPatience = 10'000;
  for (double waited = 0; waited < milliseconds || game().input == Input::off; waited += kGlance) {
    if (waited > kPatience) throw std::runtime_error("input never came back on " + view());
    wait(kGlance);
    notices(Moment::moving);
  }
  wait(70);  // A reward is offered a frame after input is back.
}

void Player21::begin() {
  wait(1500);
  notices(Moment::entered);
  if (sees("continuebtn")) {
    tap("continuebtn");
  } else {
    tap("playbtn");
    notices(Moment::entered);
    tap("backbtn");
  }
  wait(10);
  notices(Moment::entered);
}

// Each pass taps one control and reads the view again, so any starting view will do. From room A
// to a close-up whose back is room B, it taps B first and then the close-up. An item's view can be
// opened only while the item is held, or slot_of throws.
void Player21::go_to(const std::string& goal) {
  const Rules& rules = game().rules();
  const View& there = rules.views.at(goal);
  while (view() != goal) {
    const View& here = rules.views.at(view());
    if (here.kind == View::Kind::item) {
      tap("closeBtn");
    } else if (there.kind == View::Kind::item) {
      tap(slot_of(rules.item_that_opens(goal)->id));
    } else if (here.kind == View::Kind::close_up) {
      tap("downbtn");
    } else {
      tap(there.back.empty() || there.back == view() ? goal : there.back);
    }
    looks();
    notices(Moment::entered);
  }
}

void Player21::tour() {
  for (const auto& [label, place] : game().rules().views) {
    if (place.kind != View::Kind::item) go_to(label);
  }
}

// Slots are numbered from 1 in the order the items are held, so the second item held is in i2.
Clip& Player21::slot_of(const std::string& item) {
  const std::vector<int>& held = game().data().items;
  const auto place = std::ranges::find(held, game().rules().item(item).number);
  if (place == held.end()) throw std::runtime_error("the player has no " + item);
  Clip& slot = get(fmt::format("mcContainer/i{}", place - held.begin() + 1));
  for (int tries = 0; tries < 40 && stage_.clip_at(slot.bounds().centre()) != &slot; ++tries) {
    const Clip& thumb = get("mcScrollbar/thumb");
    drag(thumb, thumb.bounds().centre() + Point{0, slot.bounds().y < 240 ? -20.0 : 20.0});
    wait(500);
  }
  return slot;
}

void Player21::drop(const std::string& item, std::string_view path) {
  drag(slot_of(item), get(path).bounds().centre());
}

// Sorts by swapping: once a place is done, later passes leave it alone. Frames 3, 1, 2 become 1,
// 3, 2 and then 1, 2, 3.
void Player21::sort_tiles(int count) {
  const auto tile = [&](int number) -> Clip& { return get(fmt::format("M{}", number)); };
  for (int place = 1; place <= count; ++place) {
    for (int other = place + 1; other <= count; ++other) {
      if (tile(other).frame() != place) continue;
      wait(250);
      tap(tile(place));
      tap(tile(other));
    }
  }
}

void Player21::give_answer(const Puzzle& puzzle) {
  sort_tiles(int(puzzle.start.size()));
  int dial = 0;
  for (const int target : puzzle.answer.targets) {
    if (puzzle.family == Family::sequence_pad) {
      tap(fmt::format("{}/S{}", puzzle.symbol, target));
      continue;
    }
    const Clip& clip = get(fmt::format("{}/N{}", puzzle.symbol, ++dial));
    // The taps are counted from the face first read, so a dial on 2 with target 5 gets three.
    for (int face = clip.frame(); face < target; ++face) tap(clip);
  }
  if (puzzle.family == Family::click_reveal) tap(puzzle.symbol + "/mc");
}

void Player21::solve(const Puzzle& puzzle) {
  for (const std::string& id : puzzle.takes) {
    // An item no longer held is passed over, so a puzzle that was partly fed can be carried on.
    if (!std::ranges::count(game().data().items, game().rules().item(id).number)) continue;
    drop(id, puzzle.name + "/" + puzzle.zone);
    settle(400);
  }
  // A cup has no answer, and the thermometer may be gone with only one of them read.
  if (view() != puzzle.view || is_set(puzzle.done) || puzzle.family == Family::cup) return;
  notices(Moment::ready);
  give_answer(puzzle);
  settle(700);
  if (!is_set(puzzle.done)) throw std::runtime_error(puzzle.id + " did not open");
}

void Player21::perform(const Step& step) {
  const Rules& rules = game().rules();
  Data afterwards = game().data();
  step.apply(rules, afterwards);
  if (afterwards.flags == game().data().flags) return;

  go_to(step.view);
  for (const Puzzle* puzzle : rules.puzzles_on(step.view)) {
    if (!is_set(puzzle->done)) solve(*puzzle);
  }
  if (step.kind == Step::Kind::solve) notices(Moment::open);
  if (!step.item.empty()) {
    tap(rules.item(step.item).pickup_name());
    settle();
  }
  notices(Moment::rested);
}

void Player21::play_until(std::string_view stop) {
  // The qualifier is needed, because plain solve would name the member that takes a puzzle.
  for (const Step& step : level21::solve(game().rules())) {
    if (step.view == stop) return;
    perform(step);
  }
}

void Player21::win() {
  play_until("");
  if (view() == "cong") return;
  // A game that was stopped with the key in the lock: the door opens when the player comes to it.
  go_to(Rules::kExitRoom);
  settle(2000);
  if (view() != "cong") throw std::runtime_error("the door did not open");
}

}  // namespace latchkey::tools
