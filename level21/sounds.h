#pragma once

#include "runtime/clip.h"
#include "runtime/device.h"

namespace latchkey::level21 {

/// The music and the effects, and the switch of each. Either switch silences both as it goes off.
class Sounds {
 public:
  Sounds(Sound& sound, std::string piece) : sound_(sound), piece_(std::move(piece)) {}

  /// Each button shows frame 1 for on and frame 2 for off.
  void wire(Clip& music_button, Clip& effects_button);
  /// Both switches, as play starts.
  void switch_on() { bgsoundon_ = effctsound_ = true; }
  /// From its beginning, if it is switched on.
  void start_music();
  /// After a pause: the music comes back, even if it was switched off.
  void soundreset() { set_music(true); }
  void playsound(std::string_view name);
  void stop() { sound_.stop_all(); }

 private:
  void set_music(bool on);

  Sound& sound_;
  std::string piece_;
  Handle<Clip> music_button_;
  bool bgsoundon_ = false, effctsound_ = false;
};

}  // namespace latchkey::level21
