/*
 * A press installs a move handler on the thumb, and a release anywhere or the pointer's leaving
 * removes it.
 */
#include "runtime/scrollbar.h"

#include "runtime/stage.h"

namespace latchkey {

void make_scroll_thumb(Clip& thumb, double top, double range,
                       std::function<void(double fraction)> scrolled) {
  const auto pointer_y = [&thumb] { return thumb.stage().pointer_in(*thumb.parent()).y; };
  const Action let_go = [&thumb] { thumb.off(Event::any_move, "follow"); };
  thumb.hand_cursor = true;
  thumb.on(Event::press, "grab", [=, &thumb] {
    // The grip keeps the thumb from jumping: pressed at 60 with its y at 50, it stays 10 above the
    // pointer.
    thumb.on(Event::any_move, "follow", [=, &thumb, grip = pointer_y() - thumb.y] {
      thumb.y = std::clamp(pointer_y() - grip, top, top + range);
      scrolled((thumb.y - top) / range);
    });
  });
  thumb.on(Event::any_release, "let go", let_go);
  thumb.on(Event::pointer_leave, "let go", let_go);
}

}  // namespace latchkey
