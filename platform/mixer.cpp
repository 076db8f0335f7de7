/*
 * Plays effects and music through SDL_mixer, whose functions are looked up at run time. Both kinds
 * of sound go through start(), which tries once to open the device and remembers how that went.
 * Effects stay loaded by name, while a new piece of music replaces the last.
 */
#include "platform/mixer.h"

#include <fmt/format.h>

#include <utility>

#include "platform/shared_library.h"

namespace latchkey::platform {
namespace {

// 1024 samples at 44100 a second make each buffer about 23 ms long.
constexpr int kSampleRate = 44100, kBufferSamples = 1024;
constexpr int kAnyChannel = -1, kAllChannels = -1, kForever = -1;

/// The functions of SDL_mixer that the mixer uses.
struct Mixing {
  Mixing() {
    library.find(open_audio, "Mix_OpenAudio");
    library.find(close_audio, "Mix_CloseAudio");
    library.find(load_effect, "Mix_LoadWAV");
    library.find(free_effect, "Mix_FreeChunk");
    library.find(play_effect, "Mix_PlayChannel");
    library.find(halt_effects, "Mix_HaltChannel");
    library.find(load_music, "Mix_LoadMUS");
    library.find(free_music, "Mix_FreeMusic");
    library.find(play_music, "Mix_PlayMusic");
  }

  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  decltype(&Mix_OpenAudio) open_audio;
  decltype(&Mix_CloseAudio) close_audio;
  decltype(&Mix_LoadWAV) load_effect;
  decltype(&Mix_FreeChunk) free_effect;
  decltype(&Mix_PlayChannel) play_effect;
  decltype(&Mix_HaltChannel) halt_effects;
  decltype(&Mix_LoadMUS) load_music;
  decltype(&Mix_FreeMusic) free_music;
  decltype(&Mix_PlayMusic) play_music;
};

Mixing& mixing() {
  static Mixing loaded;
  return loaded;
}

}  // namespace

void Mixer::FreeChunk::operator()(Mix_Chunk* chunk) const { mixing().free_effect(chunk); }
void Mixer::FreeMusic::operator()(Mix_Music* music) const { mixing().free_music(music); }

Mixer::~Mixer() {
  // Effects and music have to be freed while the audio is open; the subsystem itself ends after
  // this body, with its member. If nothing was ever played, both are empty and SDL_mixer is not
  // loaded just to end.
  effects_.clear();
  music_.reset();
  if (audio_) mixing().close_audio();
}

bool Mixer::start() {
  // Marked as tried before the outcome is known, so a failure is traced once and later sounds are
  // skipped quietly.
  if (std::exchange(tried_, true)) return audio_.has_value();
  if (!mixing().library.complete()) {
    device_.trace("Cannot play any sound: SDL_mixer cannot be loaded");
    return false;
  }
  if (!audio_.emplace(SDL_INIT_AUDIO).running() ||
      mixing().open_audio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    trace_failure("any sound");
    audio_.reset();  // Or SDL would go on searching for devices.
  }
  return audio_.has_value();
}

void Mixer::play(std::string_view name) {
  if (!start()) return;
  // A file that fails to load keeps its empty entry, so it is neither tried nor traced again.
  const auto [entry, first_time] = effects_.try_emplace(std::string(name));
  auto& effect = entry->second;
  if (first_time) {
    effect.reset(mixing().load_effect(file_of(name).c_str()));
    if (!effect) trace_failure(name);
  }
  // The 0 means no repeats. When all channels are busy, the effect is left out.
  if (effect) mixing().play_effect(kAnyChannel, effect.get(), 0);
}

void Mixer::play_music(std::string_view, std::string_view piece) {
  if (!start()) return;
  music_.reset(mixing().load_music(file_of(piece).c_str()));
  if (!music_ || mixing().play_music(music_.get(), kForever) != 0) trace_failure(piece);
}

void Mixer::stop_all() {
  if (audio_) mixing().halt_effects(kAllChannels);
  // Freeing music also stops it, so it needs no halt of its own. The effects stay loaded for the
  // next play.
  music_.reset();
}

std::string Mixer::file_of(std::string_view name) const {
  return folder_ / fmt::format("{}.wav", name);
}

void Mixer::trace_failure(std::string_view what) {
  device_.trace(fmt::format("Cannot play {}: {}", what, Mix_GetError()));
}

}  // namespace latchkey::platform
