#include "platform/mixer.h"

#include <fmt/format.h>

#include <utility>

namespace latchkey::platform {
namespace {

constexpr int kSampleRate = 44100, kBufferSamples = 1024;
constexpr int kAnyChannel = -1, kAllChannels = -1, kForever = -1;

}  // namespace

Mixer::~Mixer() {
  effects_.clear();
  music_.reset();
  if (audio_) Mix_CloseAudio();
}

bool Mixer::start() {
  if (std::exchange(tried_, true)) return audio_.has_value();
  if (!audio_.emplace(SDL_INIT_AUDIO).running() ||
      Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    trace_failure("any sound");
    audio_.reset();  // Or SDL would go on searching for devices.
  }
  return audio_.has_value();
}

void Mixer::play(std::string_view name) {
  if (!start()) return;
  const auto [entry, first_time] = effects_.try_emplace(std::string(name));
  auto& effect = entry->second;
  if (first_time) {
    effect.reset(Mix_LoadWAV(file_of(name).c_str()));
    if (!effect) trace_failure(name);
  }
  if (effect) Mix_PlayChannel(kAnyChannel, effect.get(), 0);
}

void Mixer::play_music(std::string_view, std::string_view piece) {
  if (!start()) return;
  music_.reset(Mix_LoadMUS(file_of(piece).c_str()));
  if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) trace_failure(piece);
}

void Mixer::stop_all() {
  if (audio_) Mix_HaltChannel(kAllChannels);
  music_.reset();
}

std::string Mixer::file_of(std::string_view name) const {
  return folder_ / fmt::format("{}.wav", name);
}

void Mixer::trace_failure(std::string_view what) {
  device_.trace(fmt::format("Cannot play {}: {}", what, Mix_GetError()));
}

}  // namespace latchkey::platform
