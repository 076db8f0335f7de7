#pragma once

#include "runtime/text.h"

namespace latchkey::engine {

class GameClip;

/// The seconds of a play, the pause that stops them, and the music with its switch. It shows
/// nothing itself; it is a clip so that its interval ends with the play.
class PlayClock : public Clip {
 public:
  PlayClock(Stage& stage, GameClip& game) : Clip(stage), game_(game) {}

  /// Adds its controls to the game clip, the pause overlay over all that is there.
  void add_controls();
  void start();
  int seconds() const { return seconds_; }

 private:
  void toggle_pause();
  /// Starts the music, or stops all sound, as the switch and the pause have it.
  void update_sound();

  GameClip& game_;
  int seconds_ = 0;
  bool music_on_ = true;
  Text* time_ = nullptr;
};

}  // namespace latchkey::engine
