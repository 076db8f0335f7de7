#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <optional>

#include "platform/subsystem.h"
#include "runtime/cairo_handles.h"
#include "runtime/device.h"

namespace latchkey::platform {

/// Plays the WAV files of a folder: effects from memory, music from the disk. It opens the sound
/// device for the first sound, so that the first picture does not wait, and is silent without one.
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

  std::filesystem::path folder_;
  Device& device_;
  bool tried_ = false;
  std::optional<Subsystem> audio_;  ///< Only while a sound device is open.
  std::map<std::string, std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>>> effects_;
  std::unique_ptr<Mix_Music, FreeWith<Mix_FreeMusic>> music_;
};

}  // namespace latchkey::platform
