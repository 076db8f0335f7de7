#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/handle.h"
#include "runtime/picture.h"
#include "runtime/scheduler.h"

namespace latchkey {

class Stage;

enum class Event {
  // These go to the clip under the pointer and then bubble up through its ancestors.
  press,
  release,
  click,  ///< A press and a release on the same clip.
  // These go to one clip only.
  roll_over,  ///< The pointer came over the clip or anything in it.
  roll_out,
  added_to_stage,
  // These go to every clip that listens, wherever it is and whether or not it takes input.
  any_move,
  any_release,
  pointer_leave,
  frame,
  back_key,
  deactivate,
};

/// How a clip takes the pointer.
enum class Input {
  on,      ///< Where it has an area or a picture; its children take it for themselves.
  as_one,  ///< For its children too, so that it is the target wherever it is hit.
  off,     ///< Neither it nor its children: presses reach what lies beneath.
};

struct Glow {
  Colour colour = Colour::rgb(0xffffff);
  double blur = 0, strength = 1;
  bool inner = false;

  bool operator==(const Glow&) const = default;
};

/// A node of the display tree: a picture, children in front of it, and a timeline of frames.
///
/// A clip is owned by its parent. Removing it ends it: its timers, tweens and listeners stop at
/// once, and handles to it turn null. Its memory lasts until the stage has finished the event at
/// hand, so a clip may be removed from inside its own handler.
class Clip {
 public:
  /// Gets the clip that the event was aimed at.
  using Listener = std::function<void(Clip& target)>;

  explicit Clip(Stage& stage, std::string name = {}, std::string symbol = {});
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  virtual ~Clip() = default;

  std::string name;    ///< What its parent calls it.
  std::string symbol;  ///< What it is, in its module's library.
  double x = 0, y = 0, scale_x = 1, scale_y = 1, rotation = 0, alpha = 1;
  Matrix pose;   ///< A further map on top of those, in the parent's coordinates.
  Point streak;  ///< How far its motion blur trails behind it.
  bool visible = true;
  PicturePtr picture;
  std::optional<Rect> area;  ///< Its extent for presses and overlaps, in place of its picture's.
  std::optional<Glow> glow;  ///< On its picture and those of its children.
  Handle<Clip> mask;         ///< It shows, and takes presses, only within that clip's bounds.
  Input input = Input::on;
  bool hand_cursor = false;

  int id() const { return id_; }
  Stage& stage() const { return stage_; }
  bool ended() const { return !life_; }
  std::weak_ptr<const void> life() const { return life_; }

  // The tree

  /// Makes a `T(stage, args...)` the topmost child and runs the script of its first frame.
  template <class T = Clip, class... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(attach(std::make_unique<T>(stage_, std::forward<Args>(args)...)));
  }
  /// Like `add`, for a child that ends when this clip leaves the frame it is on. Such children lie
  /// beneath all lasting ones.
  template <class T = Clip, class... Args>
  T& add_to_frame(Args&&... args) {
    return static_cast<T&>(insert(std::make_unique<T>(stage_, std::forward<Args>(args)...), true));
  }
  /// Like `add`, for a clip that is already made.
  Clip& attach(std::unique_ptr<Clip> child) { return insert(std::move(child), false); }
  /// Makes a living clip the topmost, lasting child of this one, whoever's child it was.
  void adopt(Clip& child);
  /// Makes it one of the children that end when its parent leaves the frame it is on.
  void end_with_frame();
  void remove();
  void remove_children();

  Clip* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
  /// The lowest child of that name, or null.
  Clip* child(std::string_view child_name) const;
  bool on_stage() const;

  // Place

  Point position() const { return {x, y}; }
  Clip& move_to(Point place);
  Matrix to_parent() const;
  Matrix to_stage() const;
  /// Its own extent, without its children, in its own coordinates.
  Rect own_bounds() const;
  /// The box around it and all its children, hidden ones too, on the stage.
  Rect bounds() const { return bounds_under(to_stage()); }
  bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }

  // The timeline. Frames count from 1, and a new clip stands still.

  void set_frame_count(int count) { frame_count_ = count; }
  /// Gives it one frame for each picture.
  void set_faces(std::vector<PicturePtr> faces);
  /// Labelling a frame, or giving it a script, lengthens the timeline to reach it.
  void label_frame(int frame, std::string label);
  void on_frame(int frame, Action script);

  int frame() const { return frame_; }
  int frame_count() const { return frame_count_; }
  /// The label of the frame shown, or of the nearest labelled frame before it.
  std::string_view label() const;
  /// 0 if no frame has the label.
  int frame_of(std::string_view label) const;

  /// Jumps to a frame and stops; its script has run when this returns. A jump to the frame already
  /// shown only stops, and one to an unknown label does nothing.
  void go_to(int frame) { jump(frame, false); }
  void go_to(std::string_view label);
  void play_from(int frame) { jump(frame, true); }
  /// Steps forward and stops. The last frame has no next.
  void next_frame() { go_to(frame_ + 1); }
  /// Plays on at the stage's frame rate, and round again from the last frame to the first.
  void play();
  void stop() { playing_ = false; }

  // Listeners, timers and tweens. All end with the clip.

  /// Listens under a handler's name. A name that is already wired to the event counts once.
  void on(Event event, std::string_view handler, Listener listener);
  void on(Event event, std::string_view handler, Action action);
  void off(Event event, std::string_view handler);

  TimerId after(double milliseconds, Action action);
  TimerId every(double milliseconds, Action action);
  void cancel(TimerId timer);
  void tween(const Tween& tween);
  /// Leaves its properties where its tweens have brought them.
  void stop_tweens();

 protected:
  /// Called on entering any frame, before its script: the place to pose an animation.
  virtual void show_frame() {}
  /// Frees the children now, for a clip that is being freed and must outlive them.
  void free_children();

 private:
  friend class Stage;

  struct Wire {
    Event event;
    std::string handler;
    Listener listener;
  };

  Clip& insert(std::unique_ptr<Clip> child, bool for_frame);
  std::unique_ptr<Clip> detach();
  void end();
  void announce_added();
  Rect bounds_under(const Matrix& matrix) const;
  void jump(int frame, bool then_play);
  void enter_frame();
  void notify(Event event, Clip& target);

  Stage& stage_;
  int id_;
  std::shared_ptr<const void> life_ = std::make_shared<char>();
  Clip* parent_ = nullptr;
  bool for_frame_ = false;
  std::vector<std::unique_ptr<Clip>> children_;

  int frame_ = 1, frame_count_ = 1;
  bool playing_ = false;
  long jumped_in_tick_ = -1;
  std::vector<PicturePtr> faces_;
  std::map<int, std::string> labels_;
  std::map<int, Action> scripts_;
  std::vector<std::shared_ptr<Wire>> wires_;
};

}  // namespace latchkey
