#pragma once

#include <memory>
#include <vector>

#include "runtime/clip.h"
#include "runtime/scheduler.h"

namespace latchkey {

/// The root of the display tree, and the one way in for time and input. It reads no clock and no
/// device itself: the window, the probe and the tests all feed it, so the same input always gives
/// the same game.
class Stage {
 public:
  static constexpr int kFramesPerSecond = 30;

  Stage() : root_(*this, "stage") {}

  Clip& root() { return root_; }
  const Clip& root() const { return root_; }
  /// Ends every clip and frees it at once. Not for use inside a handler.
  void clear();

  // Time, in milliseconds since the stage was made.

  double now() const { return scheduler_.now(); }
  /// Lets time pass: runs, in order, every timer and frame that falls due.
  void advance(double milliseconds);
  /// When the next timer or frame is due. Until then nothing changes, unless `tweening()`.
  double next_event() const { return std::min(scheduler_.next_due(), next_tick()); }
  /// When the next timer is due, or the frame that many frames on from now, if that is sooner.
  double next_event(int frames) const {
    return std::min(scheduler_.next_due(), next_tick() + (frames - 1) * 1000.0 / kFramesPerSecond);
  }
  bool tweening() const { return scheduler_.tweening(); }

  // Input, in design units. Mouse and finger are one pointer: lifting it ends any roll-over.

  void pointer_down(Point at);
  void pointer_move(Point at);
  void pointer_up(Point at);
  void pointer_leave();
  void back_key();
  /// While it lasts, the back key goes to this clip alone, as it goes on a phone to an advert or a
  /// dialog of the system's that lies over the game. The latest of them takes it.
  void take_back_key(Clip& clip) { back_key_takers_.emplace_back(clip); }
  void deactivate() { deliver(Event::deactivate); }

  Point pointer() const { return pointer_; }
  /// The pointer in a clip's own coordinates.
  Point pointer_in(const Clip& clip) const { return clip.to_stage().inverse()(pointer_); }
  /// The clip that a press there would reach, or null.
  Clip* clip_at(Point at);
  bool shows_hand_cursor() const;

  /// Makes a clip follow the pointer, at the distance from it that it has now.
  void start_drag(Clip& clip);
  void stop_drag() { dragged_ = {}; }

 private:
  friend class Clip;

  int next_id() { return ++last_id_; }
  void bury(std::unique_ptr<Clip> clip) { graveyard_.push_back(std::move(clip)); }
  void subscribe(Clip& clip);
  void keep_playing(Clip& clip);

  double next_tick() const { return (ticks_ + 1) * 1000.0 / kFramesPerSecond; }
  void tick();
  void update_hover();
  void bubble(Event event, Clip& target);
  void broadcast(Event event);
  /// Broadcasts an event from outside, and so may free the clips that it ended.
  void deliver(Event event);

  int last_id_ = 0;
  long ticks_ = 0;
  Scheduler scheduler_;
  std::vector<Handle<Clip>> subscribers_, playing_, hovered_, back_key_takers_;
  Point pointer_, drag_offset_;
  bool hovering_ = false;
  Handle<Clip> pressed_, dragged_;
  std::vector<std::unique_ptr<Clip>> graveyard_;
  Clip root_;
};

}  // namespace latchkey
