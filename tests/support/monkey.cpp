/*
 * Plays at random but repeatably: each action draws its kind, then a place, then any details from
 * one seeded generator. Changing the number or order of draws changes what a given seed plays.
 */
#include "tests/support/monkey.h"

namespace latchkey::testing {
namespace {

void gather_pressable(const Clip& clip, std::vector<Point>& places) {
  // A hidden clip hides its children, so the whole branch is left out.
  if (!clip.visible) return;
  if (clip.hand_cursor && kStageArea.contains(clip.bounds().centre())) {
    places.push_back(clip.bounds().centre());
  }
  for (const auto& child : clip.children()) gather_pressable(*child, places);
}

}  // namespace

int Monkey::quota() {
  const char* asked = std::getenv("LATCHKEY_RANDOM_ACTIONS");
  return asked ? std::stoi(asked) : 600;
}

// Gives x from -20 to 819 and y from -20 to 499.
Point Monkey::anywhere() { return {double(pick(840) - 20), double(pick(520) - 20)}; }

Point Monkey::aim() {
  std::vector<Point> places;
  gather_pressable(stage_.root(), places);
  // About one aim in eight ignores the clips, even when there are some to press.
  return places.empty() || pick(8) == 0 ? anywhere() : places[pick(int(places.size()))];
}

void Monkey::act() {
  ++actions_;
  // Of twenty kinds, 0 to 8 tap, 9 to 11 drag, and 12 presses without letting go, so that later
  // actions meet a held pointer.
  const int kind = pick(20);
  const Point at = aim();
  if (kind < 13) stage_.pointer_down(at);
  if (kind < 9) {
    stage_.pointer_up(at);
  } else if (kind < 12) {
    const Point to = pick(2) ? Point{400, 230} : anywhere();
    stage_.pointer_move(to);
    stage_.advance(pick(400));
    stage_.pointer_up(to);
  } else if (kind == 13) {
    stage_.pointer_leave();
  } else if (kind == 14) {
    stage_.pointer_up(at);
  } else if (kind == 15) {
    pick(4) ? stage_.pointer_move(at) : pick(2) ? stage_.back_key() : stage_.deactivate();
  } else if (kind > 15) {
    stage_.advance(pick(4) ? pick(350) : pick(2000));
  }
}

}  // namespace latchkey::testing
