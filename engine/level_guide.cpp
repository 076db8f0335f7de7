/*
 * Works out hints and a walkthrough by replaying the level's solution on a fresh `Var` and staging
 * the scenes at the states it passes through. A hint joins a sentence, a shot of the answer and
 * shots of where the needed items and clues are found. The walkthrough gives one captioned entry
 * for each step, in order. Both draw on the same wording and answer shots, so a change to those
 * shows in both.
 */
#include "engine/level_guide.h"

#include <fmt/format.h>

namespace latchkey::engine {
namespace {

using kit::paragraph;

std::string moves_in_words(const Puzzle& slide) {
  // A run of moves by one piece is told as one road.
  std::string words;
  // Zero means that no road has begun, so places must be numbered from 1. Moves 1 to 2, 2 to 5 and
  // 4 to 1 become "1›2›5, 4›1": a move that starts where the last one ended extends the road, and
  // any other starts a new one after a comma.
  int at = 0;
  for (const auto& [from, to] : slide.moves) {
    if (from != at) words += fmt::format("{}{}", at ? ", " : "", from);
    words += fmt::format("›{}", at = to);
  }
  return fmt::format("Move from place to place{}: {}.",
                     slide.family == Family::grid_slide ? " (column, then row)" : "", words);
}

std::string answer_in_words(const Puzzle& puzzle) {
  switch (puzzle.family) {
    case Family::code_lock:
      return puzzle.answer.how_to_set();
    case Family::click_counter:
      return fmt::format("Press the buttons this often: {}.", puzzle.answer.in_words());
    case Family::sequence_pad:
      return "Press the pads in the order shown.";
    case Family::swap_tiles:
      return "Tap two tiles to swap them, until the picture is whole.";
    case Family::token_slide:
    case Family::grid_slide:
      return moves_in_words(puzzle);
    case Family::click_reveal:
      return "There is no code here: tap it, and it opens.";
    default:
      return "";
  }
}

}  // namespace

std::vector<std::string> LevelGuide::hinted_views() const {
  Names views;
  for (const Puzzle& puzzle : level_.rules().puzzles) {
    if (puzzle.family != Family::one_shot) views.push_back(puzzle.view);
  }
  return views;
}

Var LevelGuide::state_after(const Puzzle& puzzle) const {
  Var var(level_.rules());
  for (const Step& step : level_.solution()) {
    // The step is applied before it is compared, so the state returned already has the puzzle
    // solved.
    step.apply(level_.rules(), var);
    if (step.kind == Step::Kind::solve && step.view == puzzle.view) return var;
  }
  // If the solution never solves this puzzle, the solve is applied on top of its final state, so
  // callers still get a solved one.
  Step{Step::Kind::solve, puzzle.view}.apply(level_.rules(), var);
  return var;
}

kit::Shot LevelGuide::answer_shot(const Puzzle& puzzle, const Var& solved) const {
  kit::Shot shot{puzzle.view, level_.staging(solved)};
  // A reference into the shot's own staging: the facts set below override those that `staging()`
  // derived from the solved state.
  kit::Facts& facts = shot.staging.puzzles[puzzle.view];
  facts["explain"] = "1";
  facts["taken"] = "0";
  // Only these puzzles have their progress put back to 0; the others keep the progress of the
  // solved state.
  const bool shows_how = !puzzle.hint.empty() || puzzle.family == Family::placement_board ||
                         puzzle.family == Family::exit_door;
  if (shows_how) facts["progress"] = "0";
  // A slide's moves are told from where its pieces start.
  if (!puzzle.moves.empty()) facts["solved"] = "0";
  return shot;
}

void LevelGuide::point_out_item(std::vector<kit::Shot>& shots, const std::string& item) const {
  const std::string view = level_.rules().source_of(item);
  // Only items with a holder have a recorded place, and `place_of()` throws for any other, so this
  // test must come first. Other items are pointed out by their view alone.
  if (level_.rules().holder_of(item)) return point_out(shots, view, level_.place_of(item));
  point_out(shots, view);
}

void LevelGuide::point_out_clue(std::vector<kit::Shot>& shots, const std::string& view) const {
  const Puzzle* shown_by = level_.rules().puzzle_on(view);
  if (!shown_by || !scenery().has_scene(view)) return point_out(shots, view);
  // Two guards may be set on the same view, which should be shown once. The shot is taken after
  // that view's puzzle is solved, when its clue can be seen.
  if (!std::ranges::count(shots, view, &kit::Shot::view)) {
    shots.push_back({view, level_.staging(state_after(*shown_by))});
  }
}

std::string LevelGuide::what_to_drop(const Puzzle& puzzle) const {
  const Names& items = puzzle.takes;
  if (items.empty()) return "";
  const std::string& first = level_.item_name(items[0]);
  // The two items are named in the order of `takes`.
  if (puzzle.family == Family::use_target && items.size() == 2) {
    return fmt::format("Drag the {} here, and then the {}.", first, level_.item_name(items[1]));
  }
  return kit::what_to_drag(first, items.size());
}

std::string LevelGuide::what_to_do(const Puzzle& puzzle) const {
  return paragraph({what_to_drop(puzzle), puzzle.hint, answer_in_words(puzzle)});
}

kit::Hint LevelGuide::hint(const std::string& view) const {
  const Rules& rules = level_.rules();
  // The view must have a puzzle, as those from `hinted_views()` do; the pointer is not tested.
  const Puzzle& puzzle = *rules.puzzle_on(view);
  kit::Hint hint{{}, what_to_do(puzzle), answer_shot(puzzle, state_after(puzzle))};
  for (const std::string& item : puzzle.takes) point_out_item(hint.where, item);
  for (const std::string& flag : puzzle.guards) {
    const std::string clue = rules.setter_of(flag);
    if (!clue.empty()) point_out_clue(hint.where, clue);
  }
  if (const ItemView* clue = rules.opened_by(puzzle.consumes))
    point_out_clue(hint.where, clue->view);
  // A puzzle that needs no item or clue is pointed out by its own view as the level opens, so
  // `where` is never left empty.
  if (hint.where.empty()) hint.where.push_back({view, opening()});
  if (!puzzle.guards.empty() && puzzle.moves.empty()) {
    hint.sentence += " It opens only after you have looked closely at its clue.";
  }
  return hint;
}

std::string LevelGuide::caption(const Step& step) const {
  if (step.kind == Step::Kind::take)
    return fmt::format("Take the {}.", level_.item_name(step.item));
  const ItemView* item_view = level_.rules().item_view(step.view);
  const Puzzle* puzzle = level_.rules().puzzle_on(step.view);
  std::string open;
  if (item_view) {
    // The box is not named to the player as such; it goes by the first item its puzzle takes, so a
    // box view needs a puzzle with at least one.
    const std::string& opener = item_view->item == kBox ? puzzle->takes[0] : item_view->item;
    open = fmt::format("Tap the {} in the bar to look at it.", level_.item_name(opener));
  }
  // Looking steps must return here, since their view may have no puzzle and `puzzle` is used
  // untested from here on.
  if (step.kind == Step::Kind::look) return item_view ? open : "Look closely: this is a clue.";
  const bool takes_reward = !puzzle->reward.empty();
  // The reward is taken within the solving step, so its sentence is added here. A puzzle with no
  // reward closes with the advice to note what it shows, unless it is the exit door.
  return paragraph(
      {open, what_to_do(*puzzle),
       takes_reward ? fmt::format("Take the {}.", level_.item_name(puzzle->reward)) : "",
       puzzle->family == Family::exit_door ? "The way out is open."
       : takes_reward                      ? ""
                                           : "Note what it shows."});
}

std::vector<kit::WalkthroughStep> LevelGuide::walkthrough() const {
  std::vector<kit::WalkthroughStep> steps;
  Var var(level_.rules());
  for (const Step& step : level_.solution()) {
    // The shot is staged before the step is applied, so it shows what the player sees on arriving.
    // A solving step then replaces it with the answer, which needs the state after the step.
    kit::WalkthroughStep told{{}, {step.view, level_.staging(var)}, caption(step)};
    step.apply(level_.rules(), var);
    if (step.kind == Step::Kind::solve) {
      told.what = answer_shot(*level_.rules().puzzle_on(step.view), var);
    }
    if (scenery().has_scene(step.view)) {
      if (step.kind == Step::Kind::take) told.what.rings = {level_.place_of(step.item)};
    } else {
      // A view without a scene of its own is found from elsewhere, so the entry also says where;
      // `room[0]` relies on `point_out()` adding a shot.
      std::vector<kit::Shot> room;
      point_out(room, step.view);
      told.where = room[0];
    }
    steps.push_back(std::move(told));
  }
  return steps;
}

}  // namespace latchkey::engine
