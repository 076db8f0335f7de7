#pragma once

#include "kit/kit.h"
#include "kit/puppet.h"

namespace latchkey::shell {

/// The moving parts of art/shell/porch.svg: the key unlocks the front door, the door opens, and
/// the logo appears. The intro plays them, and the title page shows them as they end.
class Porch : public kit::Puppet {
 public:
  /// Its first frame is the shut door and its last the open one.
  Porch(Stage& stage, const kit::Kit& kit, int frames);

 private:
  void show_frame() override;
};

/// What stands still behind a `Porch`.
void add_porch_backdrop(Clip& parent, const kit::Kit& kit);

}  // namespace latchkey::shell
