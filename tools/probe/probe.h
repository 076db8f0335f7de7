#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "platform/windowless_device.h"
#include "runtime/screen.h"

namespace latchkey::probe {

/// The whole game on a virtual clock, worked by lines of text; docs/probe.md lists the commands.
class Probe {
 public:
  /// The size is that of its screenshots, in pixels.
  Probe(platform::WindowlessDevice& device, int width, int height)
      : device_(device), game_(device), screen_(width, height) {}

  /// Answers each line with a line of JSON, until there are no more or the game has quit.
  void serve(std::istream& commands, std::ostream& replies);
  nlohmann::json answer(const std::string& line);

 private:
  nlohmann::json obey(const std::string& line);
  void shoot(const std::string& file);

  platform::WindowlessDevice& device_;
  app::Game game_;
  Screen screen_;
};

}  // namespace latchkey::probe
