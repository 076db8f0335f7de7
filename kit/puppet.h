#pragma once

#include "kit/figure.h"
#include "runtime/clip.h"

namespace latchkey::kit {

/// Makes a part a child of `parent`. It lets presses through until someone turns its input on.
Clip& add_part(Clip& parent, const Part& part);

/// A clip made of a live puzzle's parts, which it poses for any moment of the puzzle's animation.
/// The parts are all its direct children, however the scene nests their moves.
class Puppet : public Clip {
 public:
  using Clip::Clip;

 protected:
  /// `holder` is this clip, or a child that is to hold all the parts.
  void add_parts(Clip& holder, const std::vector<Part>& parts);
  /// The control of that name, which a loaded level is sure to have.
  Clip& control(std::string_view control_name) const;
  Clip* find_control(std::string_view control_name) const { return holder_->child(control_name); }
  void set_progress(double progress);
  /// Hides the parts of other phases, and shows those of this one.
  void set_phase(std::string_view phase);

 private:
  struct Strung {
    Handle<Clip> clip;
    Part part;
  };

  Handle<Clip> holder_;
  std::vector<Strung> strung_;
};

}  // namespace latchkey::kit
