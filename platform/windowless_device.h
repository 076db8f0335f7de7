#pragma once

#include <utility>
#include <vector>

#include "platform/local_device.h"

namespace latchkey::platform {

/// The device of the probe, the benchmark and whole-game tests. It notes what a desktop would have
/// played, opened and traced.
class WindowlessDevice : public LocalDevice, private Sound {
 public:
  struct Record {
    std::vector<std::string> sounds, opened, trace;
  };

  /// Without a data folder, the stores are kept in memory.
  explicit WindowlessDevice(Settings settings = {},
                            std::optional<std::filesystem::path> data_folder = {})
      : LocalDevice(std::move(settings), std::move(data_folder)) {}
  ~WindowlessDevice() override { close_stores(); }

  Sound& sound() override { return *this; }
  void trace(std::string_view line) override { record_.trace.emplace_back(line); }

  /// What has happened since the last call.
  Record take_record() { return std::exchange(record_, {}); }

 private:
  void open(const std::string& address) override { record_.opened.push_back(address); }
  void play(std::string_view name) override { record_.sounds.emplace_back(name); }
  void play_music(std::string_view name, std::string_view) override { play(name); }
  void stop_all() override {}

  Record record_;
};

}  // namespace latchkey::platform
