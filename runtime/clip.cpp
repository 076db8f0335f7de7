/*
 * Keeps the tree of clips: who owns whom, when a clip ends, where it lies and who hears its
 * events. Children that end with a frame come first in children_ and lasting ones after them;
 * insert, adopt and end_with_frame keep that order, and the timeline's jump relies on it. life_
 * marks a living clip: end resets it through the whole subtree, and notify checks it before each
 * listener. Timers and tweens are passed on to the stage's scheduler.
 */
#include "runtime/clip.h"

#include "runtime/stage.h"

namespace latchkey {

Clip::Clip(Stage& stage, std::string name, std::string symbol)
    : name(std::move(name)), symbol(std::move(symbol)), stage_(stage), id_(stage.next_id()) {}

// A frame child goes in just below the first lasting one: into [f1, f2, L1] it enters at index 2.
// Under an ended parent the child is ended at once, with no script and no event.
Clip& Clip::insert(std::unique_ptr<Clip> child, bool for_frame) {
  Clip& added = *child;
  added.parent_ = this;
  added.for_frame_ = for_frame;
  const auto first_lasting = std::ranges::find(children_, false, &Clip::for_frame_);
  children_.insert(for_frame ? first_lasting : children_.end(), std::move(child));
  if (ended()) {
    added.end();
    return added;
  }
  // A clip that was moved to another frame before it was attached has already entered that frame,
  // so its first one is not run.
  if (added.frame_ == 1) added.enter_frame();
  if (on_stage()) added.announce_added();
  return added;
}

void Clip::announce_added() {
  notify(Event::added_to_stage, *this);
  // By index, as a listener may add or remove children.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->announce_added();
}

// Needs a parent. Ownership moves to the caller and life_ is untouched, so the clip can live on
// elsewhere.
std::unique_ptr<Clip> Clip::detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Clip>::get);
  std::unique_ptr<Clip> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

// The flag is cleared because the child now lies among the lasting ones. No script runs and
// added_to_stage is not sent.
void Clip::adopt(Clip& child) {
  children_.push_back(child.detach());
  child.parent_ = this;
  child.for_frame_ = false;
}

// Needs a parent. The stable partition keeps the order within both groups: flagging L2 in [f1, L1,
// L2] gives [f1, L2, L1].
void Clip::end_with_frame() {
  auto& siblings = parent_->children_;
  for_frame_ = true;
  std::ranges::stable_partition(siblings, &Clip::for_frame_);
}

// The root, or a clip already removed, has no parent and is left alone. The stage takes over the
// memory because a handler of this clip may still be running.
void Clip::remove() {
  if (!parent_) return;
  end();
  stage_.bury(detach());
}

void Clip::remove_children() {
  while (!children_.empty()) children_.back()->remove();
}

// Destroys the children at once instead of burying them, so none of their handlers may be running.
void Clip::free_children() {
  end();
  children_.clear();
}

void Clip::end() {
  life_.reset();
  for (const auto& child : children_) child->end();
}

Clip* Clip::child(std::string_view child_name) const {
  const auto found = std::ranges::find(children_, child_name, &Clip::name);
  return found == children_.end() ? nullptr : found->get();
}

bool Clip::on_stage() const { return parent_ ? parent_->on_stage() : this == &stage_.root(); }

Clip& Clip::move_to(Point place) {
  x = place.x;
  y = place.y;
  return *this;
}

// The rightmost map applies first: scale, rotate, move, then pose. With scale_x 2, x 10, no
// rotation and a plain pose, 3 becomes 16.
Matrix Clip::to_parent() const {
  return pose * Matrix::translation(position()) * Matrix::rotation(rotation) *
         Matrix::scaling(scale_x, scale_y);
}

Matrix Clip::to_stage() const { return parent_ ? parent_->to_stage() * to_parent() : to_parent(); }

Rect Clip::own_bounds() const { return area.value_or(picture ? picture->bounds() : Rect{}); }

Rect Clip::bounds_under(const Matrix& matrix) const {
  Rect all = matrix(own_bounds());
  for (const auto& child : children_) {
    all = all.united(child->bounds_under(matrix * child->to_parent()));
  }
  return all;
}

// The first listener under a name stays; to replace it, call off first.
void Clip::on(Event event, std::string_view handler, Listener listener) {
  const auto same = [&](const auto& w) { return w->event == event && w->handler == handler; };
  if (std::ranges::any_of(wires_, same)) return;
  wires_.push_back(std::make_shared<Wire>(event, std::string(handler), std::move(listener)));
  // This depends on the order of Event: events sent to every listening clip must stand from
  // any_move onwards, the others before it.
  if (event >= Event::any_move) stage_.subscribe(*this);
}

void Clip::on(Event event, std::string_view handler, Action action) {
  on(event, handler, Listener([action = std::move(action)](Clip&) { action(); }));
}

void Clip::off(Event event, std::string_view handler) {
  std::erase_if(wires_, [&](const auto& w) { return w->event == event && w->handler == handler; });
}

void Clip::notify(Event event, Clip& target) {
  // A listener may wire and unwire others, and itself.
  std::vector<std::weak_ptr<Wire>> due;
  for (const auto& wire : wires_) {
    if (wire->event == event) due.push_back(wire);
  }
  // Wires added meanwhile wait for the next event, and removed ones fail to lock. The lock keeps a
  // wire alive while its listener unwires itself.
  for (const auto& entry : due) {
    if (const auto wire = entry.lock(); wire && !ended()) wire->listener(target);
  }
}

TimerId Clip::after(double milliseconds, Action action) {
  return stage_.scheduler_.set_timer(*this, milliseconds, false, std::move(action));
}

TimerId Clip::every(double milliseconds, Action action) {
  return stage_.scheduler_.set_timer(*this, milliseconds, true, std::move(action));
}

void Clip::cancel(TimerId timer) { stage_.scheduler_.cancel(timer); }

void Clip::stop_tweens() { stage_.scheduler_.stop_tweens(*this); }

void Clip::tween(const Tween& tween) { stage_.scheduler_.start(*this, tween); }

}  // namespace latchkey
