/*
 * Moves a clip along its timeline, with pictures, labels and scripts found by frame number from 1.
 * The go_to calls, play_from and next_frame all pass through jump, which drops the old frame's
 * children before enter_frame sets up the new one.
 */
#include "runtime/clip.h"
#include "runtime/stage.h"

namespace latchkey {

// Shortening the timeline pulls frame_ back without running a script.
void Clip::set_faces(std::vector<PicturePtr> faces) {
  faces_ = std::move(faces);
  frame_count_ = std::max(1, int(faces_.size()));
  frame_ = std::min(frame_, frame_count_);
  picture = faces_.empty() ? nullptr : faces_[frame_ - 1];
}

void Clip::label_frame(int frame, std::string label) {
  labels_[frame] = std::move(label);
  frame_count_ = std::max(frame_count_, frame);
}

void Clip::on_frame(int frame, Action script) {
  scripts_[frame] = std::move(script);
  frame_count_ = std::max(frame_count_, frame);
}

// With labels on 1 and 10, frame 7 finds 10 as the next label and steps back to 1.
std::string_view Clip::label() const {
  const auto after = labels_.upper_bound(frame_);
  return after == labels_.begin() ? std::string_view{} : std::prev(after)->second;
}

int Clip::frame_of(std::string_view label) const {
  for (const auto& [frame, frame_label] : labels_) {
    if (frame_label == label) return frame;
  }
  return 0;
}

void Clip::go_to(std::string_view label) {
  if (const int frame = frame_of(label)) go_to(frame);
}

void Clip::play() {
  playing_ = true;
  stage_.keep_playing(*this);
}

void Clip::jump(int frame, bool then_play) {
  if (ended()) return;
  then_play ? play() : stop();
  // From the last of 5 frames, next_frame asks for 6, gets 5 and so only stops.
  frame = std::clamp(frame, 1, frame_count_);
  if (frame == frame_) return;
  while (!children_.empty() && children_.front()->for_frame_) children_.front()->remove();
  frame_ = frame;
  enter_frame();
}

void Clip::enter_frame() {
  jumped_in_tick_ = stage_.ticks_;
  if (frame_ <= int(faces_.size())) picture = faces_[frame_ - 1];
  show_frame();
  // The script comes last, as it may jump again or remove the clip.
  if (const auto script = scripts_.find(frame_); script != scripts_.end()) script->second();
}

}  // namespace latchkey
