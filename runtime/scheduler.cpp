/*
 * Keeps one clock with two plain lists, one of timers and one of tween tracks, where a track
 * drives a single property of a single clip. Moving the clock writes the tweened values into the
 * clips, while timers run only through `run_next`. The caller therefore moves to a due time first
 * and then runs the timer, so actions see properties as they are at that moment.
 */
#include "runtime/scheduler.h"

#include <algorithm>
#include <limits>

#include "runtime/clip.h"

namespace latchkey {

TimerId Scheduler::set_timer(Clip& owner, double delay, bool repeats, Action action) {
  timers_.push_back({++last_id_, owner, now_ + delay, repeats ? delay : 0, std::move(action)});
  return last_id_;
}

void Scheduler::cancel(TimerId id) {
  std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

void Scheduler::start(Clip& clip, const Tween& tween) {
  const double duration = tween.seconds * 1000;
  const std::pair<double Clip::*, std::optional<double>> goals[] = {
      {&Clip::x, tween.x},
      {&Clip::y, tween.y},
      {&Clip::scale_x, tween.scale_x},
      {&Clip::scale_y, tween.scale_y},
      {&Clip::rotation, tween.rotation},
      {&Clip::alpha, tween.alpha}};
  for (const auto& goal : goals) {
    if (!goal.second) continue;
    // The old track goes before the new one is added, so two tracks never write the same property;
    // the new one starts from the clip's present value.
    std::erase_if(tracks_, [&](const Track& track) {
      return track.clip.get() == &clip && track.property == goal.first;
    });
    tracks_.push_back({clip, goal.first, clip.*goal.first, *goal.second, now_, now_ + duration,
                       tween.ease, tween.motion_blur});
  }
  if (tween.done) set_timer(clip, duration, false, tween.done);
}

void Scheduler::stop_tweens(Clip& clip) {
  std::erase_if(tracks_, [&clip](const Track& track) { return track.clip.get() == &clip; });
  clip.streak = {};
}

double Scheduler::next_due() const {
  return timers_.empty() ? std::numeric_limits<double>::infinity()
                         : std::ranges::min_element(timers_, {}, &Timer::due)->due;
}

void Scheduler::move_to(double time) {
  now_ = time;
  for (const Track& track : tracks_) {
    if (track.clip) apply(track);
  }
  // Tracks are dropped only after the pass above, which has then written their exact end value.
  std::erase_if(tracks_, [time](const Track& track) { return !track.clip || track.end <= time; });
}

void Scheduler::apply(const Track& track) const {
  // The end is tested first, so a tween of no length never divides by zero. The share is held at 0
  // because the streak may look back to before the start.
  const auto value_at = [&](double time) {
    if (time >= track.end) return track.to;
    const double share = std::max(0.0, (time - track.start) / (track.end - track.start));
    return std::lerp(track.from, track.to, track.ease(share));
  };
  Clip& clip = *track.clip;
  clip.*track.property = value_at(now_);
  // The streak reaches back to where the clip was, two milliseconds ago for each unit of strength.
  const double streak =
      now_ < track.end ? value_at(now_ - 2 * track.motion_blur) - value_at(now_) : 0;
  if (track.property == &Clip::x) clip.streak.x = streak;
  if (track.property == &Clip::y) clip.streak.y = streak;
}

void Scheduler::run_next() {
  const auto next = std::ranges::min_element(timers_, {}, &Timer::due);
  // A copy, because the action may set or cancel timers and so move the list's elements. A
  // repeating timer is put forward before it acts, so its own action can cancel it.
  const Timer timer = *next;
  if (timer.period > 0 && timer.owner) {
    next->due += timer.period;
  } else {
    timers_.erase(next);
  }
  if (timer.owner) timer.action();
}

}  // namespace latchkey
