#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "runtime/settings.h"

namespace latchkey {

/// Plays the sounds of the library, each known by its name.
class Sound {
 public:
  virtual ~Sound() = default;

  virtual void play(std::string_view name) = 0;
  /// Loops music from its start, in place of any that is playing. Every level calls its music by
  /// the same `name`; `piece` says which of the library's it is.
  virtual void play_music(std::string_view name, std::string_view piece) = 0;
  virtual void stop_all() = 0;
};

/// Named values that outlive the run.
class Store {
 public:
  virtual ~Store() = default;

  /// The keys and their values, as one JSON object to read and change.
  virtual nlohmann::json& data() = 0;
  /// Writes all of it or, if that fails, none; a failure is traced and returns false.
  virtual bool flush() = 0;
  /// Like `flush`, for what it holds now, but a store on a disk returns without waiting for it.
  /// Writes reach the disk in the order in which they were asked for.
  virtual void flush_in_background() { flush(); }
};

/// Everything that the game asks of the machine that it runs on, besides a screen and a pointer.
/// Whatever a service reports arrives on the main thread, between frames.
class Device {
 public:
  virtual ~Device() = default;

  virtual const Settings& settings() const = 0;
  virtual Sound& sound() = 0;
  /// The same store for the same name, as long as the device lasts.
  virtual Store& store(std::string_view name) = 0;
  /// Opens a web or file address outside the game.
  virtual void open_address(const std::string& address) = 0;
  /// A line for developers; the player never sees it.
  virtual void trace(std::string_view line) = 0;
  virtual int day_of_month() const = 0;
  virtual void quit() = 0;
};

}  // namespace latchkey
