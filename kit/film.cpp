/*
 * Builds a puppet from one prop's "film" parts and turns its frame number into progress.
 */
#include "kit/film.h"

namespace latchkey::kit {

Film::Film(Stage& stage, const Kit& kit, std::string_view prop, int frames) : Puppet(stage) {
  const Staging staging{.puzzles = {{"film", {}}}, .live = {"film"}};
  add_parts(*this, kit.figure(*kit.prop(prop), staging).puzzles.at("film"));
  set_frame_count(frames);
}

void Film::show_frame() {
  // Of 5 frames, frame 3 gives 0.5. Testing for the last frame first keeps a single frame from
  // dividing by zero.
  set_progress(frame() == frame_count() ? 1 : (frame() - 1.0) / (frame_count() - 1));
}

}  // namespace latchkey::kit
