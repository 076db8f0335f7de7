/*
 * Tells the player how to finish the level by replaying its solved list of steps. Each picture
 * comes from a Data that starts empty and has the steps applied up to some point, so hints and
 * walkthrough show states that the solution passes through. Hints look a view up by itself and
 * replay from the start, while the walkthrough carries one Data along and applies each step after
 * it has been described.
 */
#include "level21/level_guide.h"

#include <fmt/format.h>

#include "kit/look.h"

namespace latchkey::level21 {
namespace {

// Other families give an empty string, and their text rests on the drop and the puzzle's own hint.
std::string answer_in_words(const Puzzle& puzzle) {
  if (puzzle.family == Family::sequence_pad) {
    return fmt::format("With the pads numbered from the left, press {}.",
                       fmt::join(puzzle.answer.targets, kit::kCodeGap));
  }
  return puzzle.family == Family::code_lock ? puzzle.answer.how_to_set() : "";
}

}  // namespace

std::vector<std::string> LevelGuide::hinted_views() const {
  std::vector<std::string> views;
  for (const Step& step : solution_) {
    if (step.kind == Step::Kind::solve) views.push_back(step.view);
  }
  // The solution's order would give away what to do first, but sorting by frame depends only on
  // the views themselves.
  std::ranges::sort(views, {},
                    [&](const std::string& view) { return rules().views.at(view).frame; });
  return views;
}

// The step at the view is itself applied before the loop ends. With steps at A, B and C, asking
// for B applies A and B. A view with several steps stops at the first, and a view with none gets
// the whole solution.
Data LevelGuide::state_after(const std::string& view) const {
  Data data;
  for (const Step& step : solution_) {
    step.apply(rules(), data);
    if (step.view == view) break;
  }
  return data;
}

kit::Shot LevelGuide::answer_shot(const std::string& view) const {
  kit::Shot shot{view, level_.staging(state_after(view))};
  for (const Puzzle* puzzle : rules().puzzles_on(view)) {
    kit::Facts& facts = shot.staging.puzzles[puzzle->id];
    facts["explain"] = "1";
    // The reward is put back in the picture, even if the replayed step has already taken it.
    facts["taken"] = "0";
    // Dials, tiles and letters are shown as they are just before they move out of the way.
    const bool shows_how = !puzzle->answer.targets.empty() || !puzzle->places.empty();
    if (shows_how && !puzzle->reward.empty()) facts["progress"] = "0";
    // This comes after the line above, so a door lock is shown partway whether or not it has a
    // reward.
    if (puzzle->family == Family::door_lock) facts["progress"] = "0.4";
  }
  return shot;
}

std::string LevelGuide::what_to_do(const Puzzle& puzzle) const {
  std::string drop;
  if (!puzzle.takes.empty()) {
    drop = kit::what_to_drag(level_.name_of(rules().item(puzzle.takes[0])), puzzle.takes.size());
  }
  return kit::paragraph({drop, puzzle.hint, answer_in_words(puzzle)});
}

kit::Hint LevelGuide::hint(const std::string& view) const {
  // Needs a view with at least one puzzle, and speaks for the first only. The views from
  // hinted_views() come from solve steps.
  const Puzzle& puzzle = *rules().puzzles_on(view)[0];
  kit::Hint hint{{}, what_to_do(puzzle), answer_shot(view)};
  for (const std::string& id : puzzle.takes)
    point_out(hint.where, rules().source_of(rules().item(id)));
  if (!puzzle.guard.empty()) {
    const std::string& clue = rules().setter_of(puzzle.guard);
    // A clue without a scene of its own is first pointed out where it can be reached, and then
    // shown itself.
    if (!scenery().has_scene(clue)) point_out(hint.where, clue);
    hint.where.push_back({clue, level_.staging(state_after(clue))});
    hint.sentence += " It opens only after you have seen its clue.";
  }
  // With no item to fetch and no clue to see, the hint points at the puzzle's own view as it is at
  // the opening.
  if (hint.where.empty()) hint.where.push_back({view, opening()});
  return hint;
}

std::string LevelGuide::caption(const Step& step) const {
  std::string open, work, take;
  if (const Item* opener = rules().item_that_opens(step.view)) {
    open = fmt::format("Tap the {} in the bar to look at it.", level_.name_of(*opener));
  }
  if (step.kind == Step::Kind::look) work = "Look closely: this is a clue.";
  if (step.kind == Step::Kind::solve) work = what_to_do(*rules().puzzles_on(step.view)[0]);
  if (!step.item.empty())
    take = fmt::format("Take the {}.", level_.name_of(rules().item(step.item)));
  return kit::paragraph({open, work, take});
}

std::vector<kit::WalkthroughStep> LevelGuide::walkthrough() const {
  std::vector<kit::WalkthroughStep> steps;
  Data data;
  for (const Step& step : solution_) {
    // The staging is taken before the step is applied, so the picture shows what the player faces,
    // not the result.
    kit::WalkthroughStep told{{}, {step.view, level_.staging(data)}, caption(step)};
    if (!scenery().has_scene(step.view)) {
      std::vector<kit::Shot> room;
      point_out(room, step.view);
      // This copies the staging from before the step, so it must run before a solve step replaces
      // told.what with the answer.
      told.where = {room[0].view, told.what.staging, room[0].rings};
    }
    if (step.kind == Step::Kind::solve) told.what = answer_shot(step.view);
    step.apply(rules(), data);
    steps.push_back(std::move(told));
  }
  return steps;
}

}  // namespace latchkey::level21
