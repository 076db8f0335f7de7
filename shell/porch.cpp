/*
 * Poses the parts of a drawn prop by turning the current frame into a progress from 0 to 1.
 */
#include "shell/porch.h"

#include "kit/controls.h"

namespace latchkey::shell {

Porch::Porch(Stage& stage, const kit::Kit& kit, int frames) : Puppet(stage) {
  const kit::Staging staging{.puzzles = {{"porch", {}}}, .live = {"porch"}};
  add_parts(*this, kit.figure(*kit.prop("porch"), staging).puzzles.at("porch"));
  set_frame_count(frames);
}

void Porch::show_frame() {
  // Of 111 frames, number 56 gives 55 / 110 = 0.5. Testing for the last frame first also spares a
  // single-frame porch a division by zero, and shows it at its end.
  set_progress(frame() == frame_count() ? 1 : (frame() - 1.0) / (frame_count() - 1));
}

void add_porch_backdrop(Clip& parent, const kit::Kit& kit) {
  kit::add_picture(parent, kit.picture("<house-front/>"));
}

}  // namespace latchkey::shell
