/*
 * Feeds time and pointer input into the clip tree as events. `advance` interleaves timers and
 * frames in order of time, while the pointer methods update the hover state before they send their
 * own events. Handlers may end clips at any point, so lists are walked as copies of handles that
 * are tested before use, and ended clips wait in the graveyard until the handlers have returned.
 */
#include "runtime/stage.h"

#include <utility>

namespace latchkey {
namespace {

using Handles = std::vector<Handle<Clip>>;

bool holds(const Handles& handles, const Clip* clip) {
  return std::ranges::find(handles, clip, &Handle<Clip>::get) != handles.end();
}

/// The clip and its ancestors, innermost first.
Handles lineage(Clip* clip) {
  Handles line;
  for (; clip; clip = clip->parent()) line.emplace_back(*clip);
  return line;
}

// Children are tried from the top down and before the clip itself, so one that sticks out of its
// parent's own bounds can still be hit. The mask is compared with the point in stage coordinates,
// before the clip's matrix is applied.
Clip* hit_test(Clip& clip, const Matrix& parent_to_stage, Point at) {
  if (!clip.visible || clip.input == Input::off) return nullptr;
  if (clip.mask && !clip.mask->bounds().contains(at)) return nullptr;
  const Matrix to_stage = parent_to_stage * clip.to_parent();
  for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
    if (Clip* hit = hit_test(**child, to_stage, at)) {
      return clip.input == Input::as_one ? &clip : hit;
    }
  }
  return to_stage(clip.own_bounds()).contains(at) ? &clip : nullptr;
}

}  // namespace

void Stage::clear() {
  root_.remove_children();
  graveyard_.clear();
}

void Stage::advance(double milliseconds) {
  const double until = now() + milliseconds;
  while (next_event() <= until) {
    // At a tie the timer goes before the frame. The next event is looked up afresh each time
    // round, as a handler may have set a timer that falls within the same span.
    const bool timer_first = scheduler_.next_due() <= next_tick();
    scheduler_.move_to(next_event());
    timer_first ? scheduler_.run_next() : tick();
    graveyard_.clear();
  }
  scheduler_.move_to(until);
}

void Stage::tick() {
  ++ticks_;
  std::erase_if(playing_, [](const Handle<Clip>& clip) { return !clip || !clip->playing_; });
  // A copy, since a script may start another clip and so lengthen the list.
  for (const Handle<Clip>& clip : Handles(playing_)) {
    // One that another's script has just sent to a frame must show that frame first.
    if (!clip || !clip->playing_ || clip->jumped_in_tick_ == ticks_) continue;
    // Frames count from 1 and wrap: with five frames, 4 leads to 5 and 5 to 1.
    clip->jump(clip->frame_ % clip->frame_count_ + 1, true);
  }
  update_hover();
  broadcast(Event::frame);
}

void Stage::subscribe(Clip& clip) {
  if (!holds(subscribers_, &clip)) subscribers_.emplace_back(clip);
}

void Stage::keep_playing(Clip& clip) {
  if (!holds(playing_, &clip)) playing_.emplace_back(clip);
}

Clip* Stage::clip_at(Point at) {
  return kStageArea.contains(at) ? hit_test(root_, {}, at) : nullptr;
}

bool Stage::shows_hand_cursor() const {
  // What the pointer is over is found on every move and every frame; looking again would double
  // the cost of an idle frame.
  return std::ranges::any_of(hovered_,
                             [](const Handle<Clip>& clip) { return clip && clip->hand_cursor; });
}

void Stage::pointer_move(Point at) {
  const bool moved = at != pointer_;
  pointer_ = at;
  hovering_ = true;
  // The dragged clip moves first, so that hover and the move handlers find it in its new place.
  if (moved && dragged_) dragged_->move_to(pointer_in(*dragged_->parent()) + drag_offset_);
  update_hover();
  if (moved) deliver(Event::any_move);
}

void Stage::pointer_down(Point at) {
  pointer_move(at);
  pressed_ = {};
  if (Clip* target = clip_at(at)) {
    pressed_ = *target;
    bubble(Event::press, *target);
  }
  graveyard_.clear();
}

void Stage::pointer_up(Point at) {
  pointer_move(at);
  Clip* const target = clip_at(at);
  if (target) bubble(Event::release, *target);
  // This must not be `deliver`, which would empty the graveyard while `target` is still needed for
  // the click. If a handler ends the pressed clip, its handle becomes null and no click follows.
  broadcast(Event::any_release);
  if (target && target == pressed_.get()) bubble(Event::click, *target);
  pressed_ = {};
  hovering_ = false;
  update_hover();
  graveyard_.clear();
}

void Stage::pointer_leave() {
  pressed_ = {};
  hovering_ = false;
  update_hover();
  deliver(Event::pointer_leave);
}

void Stage::start_drag(Clip& clip) {
  dragged_ = clip;
  // With the clip at 100 and the pointer at 90 the offset is 10, so a pointer at 120 puts the clip
  // at 130.
  drag_offset_ = clip.position() - pointer_in(*clip.parent());
}

void Stage::update_hover() {
  const Handles current = lineage(hovering_ ? clip_at(pointer_) : nullptr);
  // The new state is stored before anyone is told. Clips in both lines hear nothing, so moving
  // between two children does not roll out of their parent.
  const Handles before = std::exchange(hovered_, current);
  for (const Handle<Clip>& clip : before) {
    if (clip && !holds(current, clip.get())) clip->notify(Event::roll_out, *clip);
  }
  for (const Handle<Clip>& clip : current) {
    if (clip && !holds(before, clip.get())) clip->notify(Event::roll_over, *clip);
  }
}

void Stage::bubble(Event event, Clip& target) {
  // The line is fixed before the first handler runs, so ancestors that still live are told even if
  // a handler takes the target out of the tree.
  for (const Handle<Clip>& clip : lineage(&target)) {
    if (clip) clip->notify(event, target);
  }
}

void Stage::broadcast(Event event) {
  std::erase_if(subscribers_, [](const Handle<Clip>& clip) { return !clip; });
  for (const Handle<Clip>& clip : Handles(subscribers_)) {
    if (clip) clip->notify(event, *clip);
  }
}

void Stage::back_key() {
  // Takers that have ended are removed first, so the last one left is alive and the key passes
  // back to earlier takers, then to everyone.
  std::erase_if(back_key_takers_, [](const Handle<Clip>& clip) { return !clip; });
  if (back_key_takers_.empty()) return deliver(Event::back_key);
  Clip& taker = *back_key_takers_.back();
  taker.notify(Event::back_key, taker);
  graveyard_.clear();
}

void Stage::deliver(Event event) {
  broadcast(event);
  graveyard_.clear();
}

}  // namespace latchkey
