#pragma once

#include <map>
#include <vector>

namespace latchkey::engine {

/// The rules of a sliding puzzle: pieces on the nodes of a graph, moved one at a time along a path
/// to a free node. It is solved when every piece that has a value stands on a node of that value.
class SlideBoard {
 public:
  struct Node {
    int value = 0;
    std::vector<int> neighbours;
  };
  struct Piece {
    int node = 0, value = 0;
  };

  std::map<int, Node> nodes;  ///< By number.
  std::vector<Piece> pieces;  ///< Piece K, from 1, is element K - 1.

  /// The number of the piece on a node, or 0.
  int piece_on(int node) const;
  std::vector<int> free_neighbours(int piece) const;
  /// Moves the piece on `from`, if that is allowed.
  bool move(int from, int to);
  bool solved() const;
};

}  // namespace latchkey::engine
