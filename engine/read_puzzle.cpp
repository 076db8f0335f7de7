/*
 * Turns the tables of a level's rules into puzzles. A list of families pairs each table name with
 * a function that fills in one puzzle from one row, and small shared readers do the parts that
 * families have in common. A row that cannot work fails at once with the key at fault, and a
 * slide's solution is played through on a copy of its board. The result is sorted by view number,
 * whatever the order of the families.
 */
#include "engine/read_puzzle.h"

#include <fmt/format.h>

#include <numeric>

namespace latchkey::engine {
namespace {

// Bundles references for a single call of a family's reader, which fills in `puzzle` in place. It
// must not outlive that call.
struct Row {
  const kit::Table& table;
  const kit::Scenery& scenery;
  Puzzle& puzzle;
};

void read_opening(const Row& row) {
  row.puzzle.reward = row.table.text_or("reward", "");
  // The row names the frame on which input returns, and the end is the one after it: 13 gives 14.
  // The limits below are thus one higher than those in the message.
  row.puzzle.end_frame = row.table.whole_or("input_on", 13) + 1;
  if (row.puzzle.end_frame < 2 || row.puzzle.end_frame > 300) {
    row.table.fail("input_on", "expected a frame from 1 to 299");
  }
}

/// What all puzzles have that take an answer.
void read_challenge(const Row& row) {
  read_opening(row);
  row.puzzle.guards = row.table.texts("guards");
  row.puzzle.done = row.table.text("done");
  row.puzzle.consumes = row.table.text_or("consumes", "");
  row.puzzle.hint = row.table.text("hint");
}

void read_takes(const Row& row, std::size_t least, std::size_t most) {
  row.puzzle.takes = row.table.texts("takes");
  if (row.puzzle.takes.size() < least || row.puzzle.takes.size() > most) {
    row.table.fail("takes", fmt::format("expected it to take {} to {} items", least, most));
  }
}

std::vector<int> read_permutation(const kit::Table& table, std::string_view key) {
  const std::vector<int> numbers = table.wholes(key);
  std::vector<int> all(numbers.size());
  std::iota(all.begin(), all.end(), 1);
  // Fewer than two numbers leave nothing to put in order, so even a lone 1 is refused. Otherwise
  // 3, 1, 2 passes, while 1, 1, 3 and 0, 1, 2 do not.
  if (all.size() < 2 || !std::ranges::is_permutation(numbers, all)) {
    table.fail(key, fmt::format("expected each number from 1 up once in \"{}\"", key));
  }
  return numbers;
}

std::vector<std::pair<int, int>> read_pairs(const kit::Table& table, std::string_view key) {
  std::vector<std::pair<int, int>> pairs;
  for (const std::vector<int>& pair : table.whole_lists(key)) {
    if (pair.size() != 2) table.fail(key, "expected pairs of nodes");
    pairs.emplace_back(pair[0], pair[1]);
  }
  return pairs;
}

/// Puts pieces of those values on the board, and tries the solution out.
void read_slide(const Row& row, std::vector<int> values) {
  read_challenge(row);
  row.puzzle.answer.motifs = kit::read_signs(row.table, "motifs", row.scenery.kit());
  SlideBoard& board = row.puzzle.board;
  const std::vector<int> start = row.table.wholes("start");
  // Pieces beyond the given values get 0, which `solved()` accepts on any node. With starts 4, 5,
  // 6 and values 1, 2, the third piece is only in the way.
  values.resize(start.size());
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (!board.nodes.contains(start[i]) || board.piece_on(start[i])) {
      row.table.fail("start", fmt::format("expected a free node, not {}", start[i]));
    }
    board.pieces.push_back({start[i], values[i]});
  }
  row.puzzle.moves = read_pairs(row.table, "moves");
  // The moves are played on a copy, so the puzzle keeps its starting position.
  SlideBoard trial = board;
  for (const auto& [from, to] : row.puzzle.moves) {
    // A move that comes after the board is already solved is refused too, as is any move if the
    // pieces start out solved. The last move must therefore be the one that solves it.
    if (trial.solved() || !trial.move(from, to)) {
      row.table.fail("moves", fmt::format("the move from {} to {} cannot be made", from, to));
    }
  }
  if (row.puzzle.moves.empty() || !trial.solved()) {
    row.table.fail("moves", "expected moves that solve the slide");
  }
}

void code_lock(const Row& row) {
  read_challenge(row);
  row.puzzle.answer = kit::Answer::of_dials(row.table, row.scenery);
  // With targets 1, 1, 1 no dial would have to be turned, so at least one has to be higher.
  if (std::ranges::max(row.puzzle.answer.targets) == 1) {
    row.table.fail("targets", "expected a dial that has to be turned");
  }
}

void click_counter(const Row& row) {
  read_challenge(row);
  row.puzzle.answer = kit::Answer::of_buttons(row.table, row.scenery, row.table.wholes("targets"));
}

void sequence_pad(const Row& row) {
  read_challenge(row);
  const std::vector<int> order = read_permutation(row.table, "order");
  std::vector<int> turns(order.size());
  // Turns the order of presses into the turn of each pad, which is what the pads are judged by.
  // The order 3, 1, 2 becomes 2, 3, 1: pad 1 comes second, pad 2 third and pad 3 first.
  for (std::size_t i = 0; i < order.size(); ++i) turns[order[i] - 1] = int(i) + 1;
  row.puzzle.answer = kit::Answer::of_buttons(row.table, row.scenery, turns);
  row.puzzle.success_trace = row.table.text_or("trace", "");
}

void swap_tiles(const Row& row) {
  read_challenge(row);
  read_takes(row, 0, 9);
  row.puzzle.start = read_permutation(row.table, "start");
  // Tiles already in order would be a solved picture from the start.
  if (std::ranges::is_sorted(row.puzzle.start)) row.table.fail("start", "expected shuffled tiles");
  row.puzzle.success_trace = "success";
}

void token_slide(const Row& row) {
  auto& nodes = row.puzzle.board.nodes;
  // Nodes are numbered from 1 in the order of the list, whose entries are their values.
  for (const int value : row.table.wholes("nodes")) nodes.emplace(int(nodes.size()) + 1, value);
  for (const auto& [a, b] : read_pairs(row.table, "paths")) {
    if (!nodes.contains(a) || !nodes.contains(b)) row.table.fail("paths", "expected known nodes");
    // A path can be walked both ways, so each end lists the other.
    nodes[a].neighbours.push_back(b);
    nodes[b].neighbours.push_back(a);
  }
  // Comes after the nodes and paths, as the starts and moves are checked against them.
  read_slide(row, row.table.wholes("tokens"));
  row.puzzle.success_trace = "success";
}

/// A cell's number is the digit of its column and then that of its row.
void grid_slide(const Row& row) {
  read_takes(row, 0, 9);
  auto& cells = row.puzzle.board.nodes;
  // All cells have to exist before the next loop looks for neighbours among them.
  for (const int cell : row.table.wholes("cells")) cells[cell] = {};
  for (auto& [number, cell] : cells) {
    // Ten is one column and one is one row, so cell 23 looks for 13, 33, 22 and 24 and keeps those
    // that exist.
    for (const int step : {-10, 10, -1, 1}) {
      if (cells.contains(number + step)) cell.neighbours.push_back(number + step);
    }
  }
  std::vector<int> values;
  for (const int goal : row.table.wholes("targets")) {
    if (!cells.contains(goal)) row.table.fail("targets", "expected known cells");
    // Goals are numbered from 1 as listed, and the piece with the same number gets the same value,
    // so piece 2 belongs on the second target.
    values.push_back(cells[goal].value = int(values.size()) + 1);
  }
  read_slide(row, values);
}

/// A click reveal or a one-shot animation.
void reveal(const Row& row) {
  read_opening(row);
  row.puzzle.done = row.table.text("done");
}

void placement_board(const Row& row) {
  read_opening(row);
  read_takes(row, 2, 9);
  row.puzzle.done = row.table.text_or("done", "");
}

void use_target(const Row& row) {
  read_opening(row);
  read_takes(row, 1, 2);
}

// Has no opening to read, so its end frame and the flag it sets are fixed here.
void carried_board(const Row& row) {
  read_takes(row, 2, 9);
  row.puzzle.done = kBoxFull;
  row.puzzle.end_frame = 5;
}

// The end frame depends on the type of exit and is set later, when the exit is read.
void exit_door(const Row& row) { read_takes(row, 1, 1); }

struct FamilyReader {
  std::string_view table;
  Family family;
  void (*read)(const Row&);
};

// A family whose name is not listed here is never read. The two that only play an animation share
// one reader.
constexpr FamilyReader kFamilies[] = {
    {"code_lock", Family::code_lock, code_lock},
    {"click_counter", Family::click_counter, click_counter},
    {"sequence_pad", Family::sequence_pad, sequence_pad},
    {"swap_tiles", Family::swap_tiles, swap_tiles},
    {"token_slide", Family::token_slide, token_slide},
    {"grid_slide", Family::grid_slide, grid_slide},
    {"click_reveal", Family::click_reveal, reveal},
    {"placement_board", Family::placement_board, placement_board},
    {"use_target", Family::use_target, use_target},
    {"one_shot", Family::one_shot, reveal},
    {"carried_board", Family::carried_board, carried_board},
    {"exit_door", Family::exit_door, exit_door},
};

}  // namespace

std::vector<Puzzle> read_puzzles(const kit::Table& rules, const kit::Scenery& scenery) {
  std::vector<Puzzle> puzzles;
  for (const FamilyReader& reader : kFamilies) {
    for (const kit::Table& table : rules.tables(reader.table)) {
      Puzzle puzzle{reader.family, table.where(), table.text("symbol"), table.text("view")};
      // Puzzles are looked up by view alone, so a second one on the same view could never be
      // found.
      if (std::ranges::count(puzzles, puzzle.view, &Puzzle::view)) {
        table.fail("view", fmt::format("expected only one puzzle on \"{}\"", puzzle.view));
      }
      reader.read({table, scenery, puzzle});
      puzzles.push_back(std::move(puzzle));
    }
  }
  // Sorts by number and not by text, which would put "p10" before "p2".
  std::ranges::sort(puzzles, {}, [](const Puzzle& puzzle) { return view_number(puzzle.view); });
  return puzzles;
}

}  // namespace latchkey::engine
