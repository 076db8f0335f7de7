/*
 * Makes clips from a puzzle's parts and keeps a copy of each part beside its clip, so that the
 * clips can be posed again for any progress or phase. Parts must be added before a control is
 * looked up, since that search starts from the holder.
 */
#include "kit/puppet.h"

namespace latchkey::kit {

Clip& add_part(Clip& parent, const Part& part) {
  Clip& clip = parent.add(part.name).move_to(part.at);
  clip.set_faces(part.faces);
  clip.go_to(part.shows);
  clip.visible = part.shows > 0;
  clip.input = Input::off;
  if (!part.name.empty()) clip.area = part.area;
  if (part.window) {
    // The mask is a sibling of the clip and not its child, so it stays put when the clip is posed.
    Clip& window = parent.add();
    window.area = part.window;
    window.input = Input::off;
    clip.mask = window;
  }
  return clip;
}

void Puppet::add_parts(Clip& holder, const std::vector<Part>& parts) {
  holder_ = holder;
  for (const Part& part : parts) strung_.push_back({add_part(holder, part), part});
}

Clip& Puppet::control(std::string_view control_name) const { return *find_control(control_name); }

void Puppet::set_progress(double progress) {
  for (const auto& [clip, part] : strung_) {
    // A reward that has been picked up is no longer ours to move.
    if (!clip || clip->parent() != holder_.get()) continue;
    // Starting from rest on each call makes the pose depend on this progress alone, so the
    // animation may jump or run backwards.
    clip->pose = {};
    clip->alpha = 1;
    for (const Motion& motion : part.motions) {
      // The first motion in the list is the outermost: the last one acts on the part first.
      clip->pose = clip->pose * motion.stage_pose(progress);
      clip->alpha *= motion.opacity(progress);
    }
  }
}

void Puppet::set_phase(std::string_view phase) {
  for (const auto& [clip, part] : strung_) {
    // A part with no phase is left as it is, and one that shows face 0 stays hidden even in its
    // own phase.
    if (clip && !part.phase.empty()) clip->visible = part.phase == phase && part.shows > 0;
  }
}

}  // namespace latchkey::kit
