#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <optional>

#include "platform/subsystem.h"
#include "runtime/device.h"

namespace latchkey::platform {

/// Plays the WAV files of a folder: effects from memory, music from the disk. It loads SDL_mixer
/// and opens the sound device for the first sound, so that the first picture does not wait, and is
/// silent without either.
class Mixer : public Sound {
 public:
  /// Whatever cannot be played is traced on `device`.
  Mixer(std::filesystem::path folder, Device& device)
      : folder_(std::move(folder)), device_(device) {}
  ~Mixer() override;

  void play(std::string_view name) override;
  void play_music(std::string_view name, std::string_view piece) override;
  void stop_all() override;

 private:
  /// Returns whether there is a sound device.
  bool start();
  std::string file_of(std::string_view name) const;
  void trace_failure(std::string_view what);

  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct FreeMusic {
    void operator()(Mix_Music* music) const;
  };

  std::filesystem::path folder_;
  Device& device_;
  bool tried_ = false;
  std::optional<Subsystem> audio_;  ///< Only while a sound device is open.
  std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> effects_;
  std::unique_ptr<Mix_Music, FreeMusic> music_;
};

}  // namespace latchkey::platform
