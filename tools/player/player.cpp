/*
 * Plays a level through its controls, with presses at points on the stage and a clock that it
 * advances itself. win() takes the steps of the level's solution to perform(), which walks to the
 * right view, solves the puzzle there or picks up an item. The rules say where to go and the
 * game's flags say what is already done, so finished steps are skipped. begin() comes first, to
 * get past the opening buttons. Whatever is missing, covered or too slow ends in fail(), which
 * throws. Callers follow the play through two callbacks, `looks` for pictures and `notices` for
 * moments.
 */
#include "tools/player/player.h"

#include <fmt/format.h>

#include <deque>

#include "kit/puppet.h"

namespace latchkey::tools {
namespace {

using namespace engine;

/// The puzzle or the item of that name among the clips of the view.
Clip* on_view(const Clip& game, const std::string& name) {
  // Searches one level down, and only in children that have a symbol. The first match wins; null
  // if there is none.
  for (const auto& child : game.children()) {
    if (Clip* found = child->symbol.empty() ? nullptr : child->child(name)) return found;
  }
  return nullptr;
}

// The first puppet in the view is taken as the puzzle. The callers use the result unchecked, so
// they must be on a view that has one.
Clip* puzzle_clip(const Clip& game) {
  for (const auto& child : game.children()) {
    if (dynamic_cast<kit::Puppet*>(child.get())) return child.get();
  }
  return nullptr;
}

}  // namespace

void Player::fail(const std::string& what) const {
  throw std::runtime_error(fmt::format("on {}: {}", game_.label(), what));
}

// Steps at 60 frames a second with a shorter last step: 40 ms is 16.7, 16.7 and 6.7. A wait of 0
// does nothing, not even a call of looks().
void Player::wait(double milliseconds) {
  constexpr double kStep = 1000.0 / 60;
  for (; milliseconds > 0; milliseconds -= kStep) {
    stage_.advance(std::min(milliseconds, kStep));
    looks();
  }
}

void Player::settle() {
  wait(70);  // What plays by itself turns input off only on its second frame.
  // Gives up after about ten seconds of 50 ms waits.
  for (int tries = 0; game_.input == Input::off; ++tries) {
    if (tries > 200) fail("input never came back");
    wait(50);
  }
  wait(40);
}

// Takes the path one name at a time from the game clip down. An empty path gives the game clip
// itself.
Clip& Player::find(std::string_view path) const {
  Clip* clip = &game_;
  for (std::size_t start = 0; clip && start < path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    clip = clip->child(path.substr(start, end - start));
    start = end + 1;
  }
  if (!clip) fail(fmt::format("there is no {}", path));
  return *clip;
}

Clip& Player::control(const std::string& name) const {
  Clip* clip = on_view(game_, name);
  if (!clip) fail(fmt::format("there is no {}", name));
  return *clip;
}

// Tries the centre alone, and the clip itself must be hit: a child of it or a cover in front
// fails.
Point Player::reach(Clip& clip) const {
  const Point centre = clip.bounds().centre();
  const Clip* hit = stage_.clip_at(centre);
  if (hit == &clip) return centre;
  fail(fmt::format("a press on {} at ({:.0f}, {:.0f}) reaches {}", clip.name, centre.x, centre.y,
                   hit ? '"' + hit->name + '"' : "nothing"));
}

void Player::tap(Clip& clip) {
  // The point is kept for the release, as the press may move or remove the clip.
  const Point at = reach(clip);
  stage_.pointer_down(at);
  looks();
  stage_.pointer_up(at);
  looks();
}

// Scrolls the inventory until the item's centre is between 60 and 590, holding a button for 300 ms
// at a time. At x = 700 it presses Lbtn, at x = 40 Rbtn. After 100 tries the clip is returned
// where it is, and the caller's reach() decides whether it can be pressed.
Clip& Player::carried(const std::string& item) {
  Clip& clip = find("invMc/mc/" + item);
  wait(stage_.tweening() ? 600 : 0);
  for (int tries = 0; tries < 100; ++tries) {
    const double x = clip.bounds().centre().x;
    if (x > 60 && x < 590) break;
    const Point button = reach(find(x < 100 ? "invMc/Rbtn" : "invMc/Lbtn"));
    stage_.pointer_down(button);
    wait(300);
    stage_.pointer_up(button);
    wait(500);
  }
  return clip;
}

void Player::drop(const std::string& item, Point at) {
  const Point from = reach(carried(item));
  stage_.pointer_down(from);
  constexpr int kMoves = 12;
  for (int i = 1; i <= kMoves; ++i) {
    // Twelve even moves, the last of them exactly at `at`, with time between them for the game to
    // follow.
    stage_.pointer_move(from + (at - from) * (double(i) / kMoves));
    wait(16);
  }
  stage_.pointer_up(at);
  looks();
}

void Player::drop_on_target(const std::string& item) {
  const Rect visible = game_.level().scenery().framing().visible;
  // Aims at the middle of the part in sight, as a puzzle may extend past the visible frame.
  drop(item, puzzle_clip(game_)->bounds().intersected(visible).centre());
  if (!game_.var().is_set(placed_flag(item))) fail(fmt::format("{} was not taken", item));
}

void Player::begin() {
  for (const char* button : {"playbtn", "nextbtn"}) {
    wait(20);
    notices(Moment::entered);
    tap(button);
  }
  wait(20);
  notices(Moment::entered);
}

// A breadth-first search from the current view. For each view it keeps the control to press first,
// not the last one: if "door" leads to B and "left_btn" from B to C, both B and C are stored with
// "door".
std::string Player::next_control(const std::string& goal) const {
  kit::ByName<std::string> first_control{{view(), ""}};
  for (std::deque<std::string> ahead{view()}; !ahead.empty(); ahead.pop_front()) {
    const View& here = game_.rules().views.at(ahead.front());
    std::vector<View::Hotspot> ways = here.hotspots;
    ways.insert(ways.end(),
                {{"back_btn", here.back}, {"left_btn", here.left}, {"right_btn", here.right}});
    const std::string so_far = first_control[ahead.front()];
    for (const auto& [name, to] : ways) {
      // emplace() succeeds only the first time a view is met, which keeps the shortest way and
      // stops the search from going in circles.
      if (!to.empty() && first_control.emplace(to, so_far.empty() ? name : so_far).second) {
        ahead.push_back(to);
      }
    }
  }
  if (!first_control.contains(goal)) fail(fmt::format("there is no way to {}", goal));
  return first_control[goal];
}

void Player::walk(Clip& way) {
  tap(way);
  notices(Moment::entered);
  const Puzzle* puzzle = game_.rules().puzzle_on(view());
  // An unsolved one-shot puzzle plays by itself on entry, so its opening is watched before waiting
  // for input to come back.
  if (puzzle && puzzle->family == Family::one_shot && !game_.var().solved(*puzzle)) watch_opening();
  settle();
}

void Player::open_item_view(const ItemView& item_view) {
  for (const auto& item : find("invMc/mc").children()) {
    // Compares addresses, so `item_view` must be the rules' own object and not a copy.
    if (!item->name.empty() && game_.rules().opened_by(item->name) == &item_view) {
      return walk(carried(item->name));
    }
  }
  fail(fmt::format("nothing in the inventory opens {}", item_view.view));
}

// Takes one control at a time and plans afresh from wherever it arrives. An item's view is closed
// before anything else, as the search covers only the ways between views.
void Player::go_to(const std::string& goal) {
  while (view() != goal) {
    if (game_.rules().item_view(view())) {
      walk(find("closebtn"));
    } else if (const ItemView* item_view = game_.rules().item_view(goal)) {
      open_item_view(*item_view);
    } else {
      walk(find(next_control(goal)));
    }
  }
}

void Player::tour() {
  for (const auto& [label, place] : game_.rules().views) {
    if (place.kind == View::Kind::place) go_to(label);
  }
}

void Player::give_answer(const Puzzle& puzzle) {
  const auto numbered = [this](std::string_view stem, std::size_t number) -> Clip& {
    return control(fmt::format("{}{}", stem, number));
  };
  const std::vector<int>& targets = puzzle.answer.targets;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (puzzle.family == Family::sequence_pad) {
      // Each target is a button's turn. With {2, 3, 1}, turn 1 is found third, so mc3 is pressed
      // first, then mc1 and mc2.
      tap(numbered("mc", std::ranges::find(targets, int(i) + 1) - targets.begin() + 1));
      continue;
    }
    const bool dial = puzzle.family == Family::code_lock;
    // A dial starts at 1 and the other families at 0, so a target of 4 takes three presses on a
    // dial and four elsewhere.
    for (int n = dial ? 1 : 0; n < targets[i]; ++n) tap(numbered(dial ? "b" : "mc", i + 1));
  }

  // Sorts by swaps, putting tile 1 in place, then tile 2 and so on, so a placed tile is not moved
  // again. From {2, 3, 1}, b1 and b3 give {1, 3, 2}, then b2 and b3 give {1, 2, 3}.
  std::vector<int> places = puzzle.start;
  for (std::size_t tile = 1; tile <= places.size(); ++tile) {
    const auto in_its_place = std::ranges::find(places, int(tile));
    if (in_its_place == places.begin() + long(tile) - 1) continue;
    wait(420);
    tap(numbered("b", tile));
    tap(numbered("b", in_its_place - places.begin() + 1));
    std::swap(places[tile - 1], *in_its_place);
  }

  // A copy that follows the moves, as a piece is pressed by its own number and not by the place it
  // stands on.
  SlideBoard board = puzzle.board;
  for (const auto& [from, to] : puzzle.moves) {
    wait(320);
    tap(numbered("b", board.piece_on(from)));
    tap(numbered("m", to));
    board.move(from, to);
  }
  if (puzzle.family == Family::click_reveal) tap(control(puzzle.done));
}

// Notices the opening at three points: with 50 frames, at 15 and 30 as moving and at 50 as open.
// The clip may go away meanwhile; the handle is then null and the remaining points are skipped.
void Player::watch_opening() {
  const Handle<Clip> clip = *puzzle_clip(game_);
  const int frames = clip->frame_count();
  for (const int frame : {frames * 3 / 10, frames * 6 / 10, frames}) {
    for (int tries = 0; clip && clip->frame() < frame; ++tries) {
      if (tries > 400) fail("the puzzle did not open");
      wait(16);
    }
    if (clip) notices(frame == frames ? Moment::open : Moment::moving);
  }
}

void Player::pick_up(const std::string& item) {
  tap(control(item));
  settle();
}

void Player::solve(const Puzzle& puzzle) {
  // Whatever was tried on it before is undone by stepping back.
  if (view() == puzzle.view && !puzzle.hint.empty()) walk(find("back_btn"));
  go_to(puzzle.view);
  if (game_.var().solved(puzzle)) return;
  for (const std::string& item : puzzle.takes) {
    // Items placed on an earlier attempt stay placed, and are no longer there to drop.
    if (game_.var().is_set(placed_flag(item))) continue;
    wait(200);
    drop_on_target(item);
  }
  // An exit door needs only its items; win() watches what follows.
  if (puzzle.family == Family::exit_door) return;
  // Dropping the last item may have solved it already, and then there is no unanswered puzzle to
  // show.
  if (!game_.var().solved(puzzle)) notices(Moment::ready);
  give_answer(puzzle);
  watch_opening();
}

void Player::perform(const Step& step) {
  const Var& var = game_.var();
  const ItemView* item_view = game_.rules().item_view(step.view);
  if (step.kind == Step::Kind::look) {
    const bool seen = var.is_set(game_.rules().views.at(step.view).clue_flag);
    // An item's view can be opened only while the item is in the inventory, so the look is skipped
    // without it.
    if (!seen && (!item_view || find("invMc/mc").child(item_view->item))) go_to(step.view);
    return;
  }
  std::string item = step.item;
  if (step.kind == Step::Kind::solve) {
    const Puzzle& puzzle = *game_.rules().puzzle_on(step.view);
    if (!var.solved(puzzle) || (!puzzle.done.empty() && !var.is_set(puzzle.done))) solve(puzzle);
    item = puzzle.reward;
  }
  if (item.empty() || var.is_set(taken_flag(item))) return;
  go_to(step.view);
  pick_up(item);
}

void Player::win() {
  for (const Step& step : game_.level().solution()) perform(step);
  const Exit& exit = game_.rules().exit;
  // The views on the way out, in order. Empty names are skipped, and so is the rest once "gover"
  // is showing.
  for (const std::string& ahead : {exit.exit_view, exit.final_view, std::string("gover")}) {
    if (ahead.empty() || view() == "gover") continue;
    if (ahead == "gover" && exit.type == Exit::Type::d) watch_opening();
    for (int tries = 0; view() != ahead; ++tries) {
      if (tries > 400) fail(fmt::format("it never came to {}", ahead));
      wait(16);
    }
    notices(Moment::entered);
    if (ahead != "gover") watch_opening();
  }
  wait(20);
}

}  // namespace latchkey::tools
