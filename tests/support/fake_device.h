#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/device.h"

namespace latchkey::testing {

/// A store in memory, which remembers what each flush wrote.
class FakeStore : public Store {
 public:
  nlohmann::json values = nlohmann::json::object();
  std::vector<nlohmann::json> flushes;
  bool failing = false;  ///< While set, a flush writes nothing.
  int waits = 0;         ///< The flushes that were not left to the background.

  nlohmann::json& data() override { return values; }
  bool flush() override {
    ++waits;
    flush_in_background();
    return !failing;
  }
  void flush_in_background() override {
    if (!failing) flushes.push_back(values);
  }
};

/// A device that does nothing but note what it is asked to do.
class FakeDevice : public Device, private Sound {
 public:
  Settings configured;
  int day = 15;
  std::map<std::string, FakeStore> stores;

  std::vector<std::string> sounds;  ///< Effects and music, by name, in the order played.
  std::string music;                ///< The piece that is playing, if any.
  int sound_stops = 0;
  std::vector<std::string> opened, traces;
  bool has_quit = false;

  const Settings& settings() const override { return configured; }
  Sound& sound() override { return *this; }
  FakeStore& store(std::string_view name) override { return stores[std::string(name)]; }
  void open_address(const std::string& address) override { opened.push_back(address); }
  void trace(std::string_view line) override { traces.emplace_back(line); }
  int day_of_month() const override { return day; }
  void quit() override { has_quit = true; }

 private:
  void play(std::string_view name) override { sounds.emplace_back(name); }
  void play_music(std::string_view name, std::string_view piece) override {
    play(name);
    music = piece;
  }
  void stop_all() override {
    music.clear();
    ++sound_stops;
  }
};

}  // namespace latchkey::testing
