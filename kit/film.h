#pragma once

#include "kit/kit.h"
#include "kit/puppet.h"

namespace latchkey::kit {

/// An animation that nobody works: a prop whose `<puzzle of="film">` runs its moves from the first
/// frame to the last. With a single frame it shows how they end.
class Film : public Puppet {
 public:
  Film(Stage& stage, const Kit& kit, std::string_view prop, int frames);

 private:
  void show_frame() override;
};

}  // namespace latchkey::kit
