#include "level21/puzzles/families.h"

namespace latchkey::level21 {
namespace {

/// Takes the last key and sends the player to the door, with input still off.
class DoorLock : public PuzzleClip {
 public:
  DoorLock(Stage& stage, const Setting& setting) : PuzzleClip(stage, setting) {
    label_frame(puzzle_.frames, "a2");
    on_frame(puzzle_.frames - 1, [this] { game_.go_to(Rules::kExitRoom); });
  }
};

/// Opens by itself once it is unlocked, and ends the game.
class ExitDoor : public PuzzleClip {
 public:
  ExitDoor(Stage& stage, const Setting& setting) : PuzzleClip(stage, setting) {
    constexpr int kInputOff = 24;
    label_frame(2, "a2");
    on_frame(2, [] {});
    on_frame(kInputOff, [this] { game_.enablefalse(); });
    on_frame(puzzle_.frames - 1, [] {});
    on_frame(puzzle_.frames, [this] {
      stop();
      after(500, [this] { game_.finish(); });
    });
  }

 private:
  void wire() override {
    if (guard_holds()) play_from(frame_of("a2"));
  }
};

}  // namespace

PuzzleClip& add_door_lock(const Setting& setting) {
  return setting.game.add_to_frame<DoorLock>(setting);
}

PuzzleClip& add_exit_door(const Setting& setting) {
  return setting.game.add_to_frame<ExitDoor>(setting);
}

}  // namespace latchkey::level21
