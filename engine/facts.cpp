/*
 * Describes a puzzle to the code that draws it. facts_of joins the puzzle's fixed data to the
 * flags in Var, so its result is a snapshot of the play, while controls_of depends on the puzzle
 * alone.
 */
#include "engine/facts.h"

#include "kit/look.h"
#include "kit/scene/values.h"

namespace latchkey::engine {
namespace {

using kit::as_fact;

void add_slide_facts(const Puzzle& puzzle, kit::Facts& facts) {
  const bool grid = puzzle.family == Family::grid_slide;
  // The solution is played on a copy, so the targets are where the pieces with a value stand at
  // the end, and the puzzle's own board keeps the start.
  SlideBoard end = puzzle.board;
  for (const auto& [from, to] : puzzle.moves) end.move(from, to);
  std::vector<int> start, values, targets, nodes, paths;
  for (const SlideBoard::Piece& piece : puzzle.board.pieces) start.push_back(piece.node);
  for (const SlideBoard::Piece& piece : end.pieces) {
    values.push_back(piece.value);
    if (piece.value) targets.push_back(piece.node);
  }
  for (const auto& [number, node] : end.nodes) {
    nodes.push_back(grid ? number : node.value);
    for (const int other : node.neighbours) {
      // Two neighbours that list each other give one path, from the lower number: 2 and 5 add {2,
      // 5} at node 2 and nothing at node 5.
      if (other > number) paths.insert(paths.end(), {number, other});
    }
  }
  kit::set_count(facts, start.size());
  facts["start"] = as_fact(start);
  facts["values"] = as_fact(values);
  facts["targets"] = as_fact(targets);
  facts["nodes"] = as_fact(nodes);
  facts["paths"] = as_fact(paths);
}

void add_numbered(Names& names, const std::string& stem, std::size_t count) {
  for (std::size_t i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i));
}

}  // namespace

double progress_at(const Puzzle& puzzle, int frame) {
  const bool leaves_its_view = puzzle.family == Family::exit_door;
  // Counting from frame 2 makes frame 1 come out below zero, which the clamp turns into 0. With an
  // end frame of 10, frame 6 gives 4/8 = 0.5 here, but 5/9 when counting from frame 1.
  const int first = puzzle.has_board_front() || leaves_its_view ? 2 : 1;
  return std::clamp(double(frame - first) / (puzzle.end_frame - first), 0.0, 1.0);
}

kit::Facts facts_of(const Puzzle& puzzle, const Var& var) {
  kit::Facts facts = kit::blank_facts();
  puzzle.answer.add_to(facts);
  if (!puzzle.start.empty()) {
    kit::set_count(facts, puzzle.start.size());
    facts["start"] = as_fact(puzzle.start);
  }
  if (!puzzle.board.pieces.empty()) add_slide_facts(puzzle, facts);

  std::vector<int> placed;
  for (const std::string& item : puzzle.takes) placed.push_back(var.is_set(placed_flag(item)));
  const bool solved = var.solved(puzzle);
  // The family is tested first because placed is empty for a puzzle that takes nothing. A use
  // target must therefore take at least one item.
  const bool halfway = puzzle.family == Family::use_target && placed[0];
  facts["items"] = as_fact(puzzle.takes);
  facts["placed"] = as_fact(placed);
  facts["reward"] = puzzle.reward;
  facts["done"] = puzzle.done;
  facts["taken"] = kit::to_text(var.is_set(taken_flag(puzzle.reward)));
  facts["solved"] = kit::to_text(solved);
  facts["progress"] = kit::to_text(solved ? 1 : progress_at(puzzle, halfway ? kHalfwayFrame : 1));
  facts["phase"] = puzzle.has_board_front() && !var.all_placed(puzzle) ? "board" : "puzzle";
  return facts;
}

Names controls_of(const Puzzle& puzzle) {
  Names names;
  if (!puzzle.reward.empty()) names.push_back(puzzle.reward);
  if (puzzle.family == Family::click_reveal) names.push_back(puzzle.done);
  if (puzzle.family != Family::use_target && puzzle.family != Family::exit_door) {
    names.insert(names.end(), puzzle.takes.begin(), puzzle.takes.end());
  }
  add_numbered(names, puzzle.family == Family::code_lock ? "b" : "mc",
               puzzle.answer.targets.size());
  // The counts are added so that either source can supply the pieces: three starts and no board
  // give b1 to b3.
  add_numbered(names, "b", puzzle.start.size() + puzzle.board.pieces.size());
  add_numbered(names, "m", puzzle.start.size());
  // Board nodes are named by their own numbers, which may have gaps, and not by a running count.
  for (const auto& [number, node] : puzzle.board.nodes)
    names.push_back("m" + std::to_string(number));
  return names;
}

}  // namespace latchkey::engine
