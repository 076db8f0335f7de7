#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "runtime/easing.h"
#include "runtime/handle.h"

namespace latchkey {

class Clip;

using Action = std::function<void()>;
using TimerId = int;  ///< 0 is no timer.

/// A gradual change of a clip's properties; those left empty are not touched. A later tween of the
/// same property takes it over.
struct Tween {
  std::optional<double> x, y, scale_x, scale_y, rotation, alpha;
  double seconds = 0;
  double (*ease)(double) = easing::quad_out;
  double motion_blur = 0;  ///< The strength of the streak behind the moving clip.
  Action done;
};

/// The stage's clock, with the timers and tweens that run on it. Each belongs to a clip and is
/// dropped when that clip ends. Times are in milliseconds.
class Scheduler {
 public:
  double now() const { return now_; }

  /// Timers that are due together run in the order in which they were set.
  TimerId set_timer(Clip& owner, double delay, bool repeats, Action action);
  void cancel(TimerId id);
  void start(Clip& clip, const Tween& tween);
  void stop_tweens(Clip& clip);

  /// When the next timer is due; infinity if there is none.
  double next_due() const;
  /// Moves the clock, and with it every tween, to a time no later than `next_due()`.
  void move_to(double time);
  /// Runs the first timer that is due.
  void run_next();
  bool tweening() const { return !tracks_.empty(); }

 private:
  struct Timer {
    TimerId id;
    Handle<Clip> owner;
    double due, period;
    Action action;
  };
  /// One property of one tween.
  struct Track {
    Handle<Clip> clip;
    double Clip::*property;
    double from, to, start, end;
    double (*ease)(double);
    double motion_blur;
  };

  void apply(const Track& track) const;

  double now_ = 0;
  TimerId last_id_ = 0;
  std::vector<Timer> timers_;
  std::vector<Track> tracks_;
};

}  // namespace latchkey
