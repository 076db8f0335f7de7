#pragma once

#include "shell/context.h"

namespace latchkey::shell {

/// A level's room in a frame, over its name. Frame 1 is chained up and has a price; frame 2 is
/// open.
class LevelTile : public Clip {
 public:
  /// The same for every tile, and so drawn once for all of them.
  struct Art {
    explicit Art(const kit::Kit& kit);

    PicturePtr frame, chains, shut_door;
  };

  LevelTile(Stage& stage, Context& context, const Art& art, int level);
};

}  // namespace latchkey::shell
