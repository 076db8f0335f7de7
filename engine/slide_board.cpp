/*
 * Moves pieces over a graph, with the pieces' own nodes as the only record of what is occupied.
 */
#include "engine/slide_board.h"

#include <algorithm>

namespace latchkey::engine {

int SlideBoard::piece_on(int node) const {
  const auto found = std::ranges::find(pieces, node, &Piece::node);
  return found == pieces.end() ? 0 : int(found - pieces.begin()) + 1;
}

std::vector<int> SlideBoard::free_neighbours(int piece) const {
  // Takes a copy, so the occupied nodes can be struck out without changing the graph.
  std::vector<int> free = nodes.at(pieces[piece - 1].node).neighbours;
  std::erase_if(free, [this](int node) { return piece_on(node) != 0; });
  return free;
}

bool SlideBoard::move(int from, int to) {
  const int piece = piece_on(from);
  // An empty `from`, an occupied `to` or one that is not adjacent leaves the board as it was.
  if (!piece || !std::ranges::count(free_neighbours(piece), to)) return false;
  pieces[piece - 1].node = to;
  return true;
}

bool SlideBoard::solved() const {
  return std::ranges::all_of(pieces, [this](const Piece& piece) {
    // Pieces of value 0 may stand anywhere.
    return piece.value == 0 || piece.value == nodes.at(piece.node).value;
  });
}

}  // namespace latchkey::engine
