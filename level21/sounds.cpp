/*
 * Holds the two sound switches and lets a sound start only while its switch is on. set_music
 * changes the switch, the button's frame and the sound together.
 */
#include "level21/sounds.h"

namespace latchkey::level21 {

// Has to run before set_music or soundreset, which use the music button kept here.
void Sounds::wire(Clip& music_button, Clip& effects_button) {
  music_button_ = music_button;
  music_button.on(Event::click, "soundActions", [this] { set_music(!bgsoundon_); });
  effects_button.on(Event::click, "effectsoundActions", [this, &effects_button] {
    effctsound_ = !effctsound_;
    effects_button.go_to(effctsound_ ? 1 : 2);
    if (!effctsound_) stop();
  });
}

void Sounds::start_music() {
  if (bgsoundon_) sound_.play_music("soundBg", piece_);
}

void Sounds::playsound(std::string_view name) {
  if (effctsound_) sound_.play(name);
}

void Sounds::set_music(bool on) {
  bgsoundon_ = on;
  music_button_->go_to(on ? 1 : 2);
  on ? start_music() : stop();
}

}  // namespace latchkey::level21
