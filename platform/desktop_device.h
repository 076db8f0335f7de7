#pragma once

#include "platform/local_device.h"
#include "platform/mixer.h"

namespace latchkey::platform {

/// The device that a player has: loudspeakers, a browser, and the standard error stream as trace.
class DesktopDevice : public LocalDevice {
 public:
  DesktopDevice(Settings settings, std::filesystem::path data_folder,
                std::filesystem::path sounds_folder)
      : LocalDevice(std::move(settings), std::move(data_folder)),
        mixer_(std::move(sounds_folder), *this) {}
  ~DesktopDevice() override { close_stores(); }

  Sound& sound() override { return mixer_; }
  void trace(std::string_view line) override;

 private:
  void open(const std::string& address) override;

  Mixer mixer_;
};

}  // namespace latchkey::platform
