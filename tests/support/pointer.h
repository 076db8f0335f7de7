#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/stage.h"

namespace latchkey::testing {

/// A player's finger on a stage. It touches a clip only where a press really reaches it, and throws
/// if there is no such place, so a control that is hidden, covered or off the stage fails the test.
///
/// A path is names or symbols joined by "/", each anywhere inside the one before:
/// "hintbox/btnok". Of several clips that match, one that is shown is preferred.
class Pointer {
 public:
  explicit Pointer(Stage& stage) : stage_(stage) {}

  /// Null if nothing matches.
  Clip* find(std::string_view path) const;
  /// Throws if nothing matches.
  Clip& get(std::string_view path) const;
  std::string text(std::string_view path) const;
  /// Whether it exists, is visible with all its ancestors, and is not parked off the stage.
  bool sees(std::string_view path) const;

  /// A point where a press reaches the clip or something in it, if there is one.
  std::optional<Point> reach(const Clip& clip) const;
  bool reaches(std::string_view path) const;

  /// Puts the finger down and leaves it there.
  void press(const Clip& clip);
  void press(std::string_view path) { press(get(path)); }
  void release() { stage_.pointer_up(stage_.pointer()); }
  void tap(const Clip& clip);
  void tap(std::string_view path) { tap(get(path)); }
  /// Carries the clip until its middle is at `to`, and lets go.
  void drag(const Clip& clip, Point to);

 private:
  Stage& stage_;
};

}  // namespace latchkey::testing
