/*
 * Keeps the time, the pause and the music of a play in step through the game's `Pause` variable
 * and a music switch of its own. `add_controls()` must run before `start()`, which uses the mute
 * button and the time text that it adds.
 */
#include "engine/play_clock.h"

#include "engine/game_clip.h"
#include "kit/controls.h"
#include "kit/screens.h"

namespace latchkey::engine {

void PlayClock::add_controls() {
  const kit::Kit& kit = game_.level().kit();
  constexpr Point kClock{400, 26};
  kit::add_picture(game_, kit.picture("<clock-plate/>"), kClock);
  time_ = &kit::add_text(game_, "time_txt", kit::clock_text(0), kClock, {});

  kit::add_round_button(game_, kit, "mute", {"music", "music-off"}, {318, 26})
      .on(Event::press, "mute_fun", [this] {
        music_on_ = !music_on_;
        update_sound();
      });

  const Action pause_fun = [this] { toggle_pause(); };
  kit::add_round_button(game_, kit, "pauseBtn", {"pause"}, {764, 445})
      .on(Event::click, "pause_fun", pause_fun);
  Clip& overlay = game_.add("pauseMc");
  overlay.visible = false;
  kit::draw_pause_screen(overlay, kit);
  kit::add_button(overlay, kit, "btn", "Resume", {400, 280})
      .on(Event::click, "pause_fun", pause_fun);
}

void PlayClock::start() {
  update_sound();
  every(1000, [this] {
    // A tick that falls within a pause is dropped whole: ten ticks with three of them paused show
    // seven seconds.
    if (!game_.var().Pause) time_->set_text(kit::clock_text(++seconds_));
  });
}

void PlayClock::toggle_pause() {
  game_.child("pauseMc")->visible = game_.var().Pause = !game_.var().Pause;
  update_sound();
}

void PlayClock::update_sound() {
  // Pausing leaves `music_on_` alone, so resuming brings back the player's own choice. The button
  // shows its second frame during a pause too.
  const bool playing = music_on_ && !game_.var().Pause;
  game_.child("mute")->go_to(playing ? 1 : 2);
  Sound& sound = game_.device().sound();
  playing ? sound.play_music("bgsnd", game_.level().scenery().music()) : sound.stop_all();
}

}  // namespace latchkey::engine
