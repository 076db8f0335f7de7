/*
 * Starts the probe on a windowless device and connects it to standard input and output. Errors
 * that end the run go to standard error with exit code 1, apart from the JSON replies.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/options.h"
#include "tools/probe/probe.h"

namespace {

std::pair<int, int> read_size(const std::string& text) {
  constexpr int kLongestSide = 8192;
  int width = 0, height = 0;
  char by = 0;
  std::istringstream words(text);
  // Reading the height has to reach the end of the text, so "1600x960" passes, but "1600x960px"
  // and even a trailing space do not.
  if (!(words >> width >> by >> height) || !words.eof() || by != 'x' ||
      std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw std::runtime_error("--size: expected WxH, from 1x1 to 8192x8192, not \"" + text + "\"");
  }
  return {width, height};
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace latchkey;
  CLI::App command_line(
      "Latchkey without a window. Reads a command a line and answers each with a line of JSON:\n"
      "down X Y, move X Y, up X Y, leave, back, wait MS, tree, at X Y, shot FILE.",
      "probe");
  std::string size = "1600x960";
  command_line.add_option("--size", size, "Of a shot, in pixels (" + size + ")")
      ->option_text("WxH");
  const std::optional<app::Options> options = app::read_options(command_line, argc, argv);
  // No options means there is nothing to run, which counts as success.
  if (!options) return 0;

  const auto [width, height] = read_size(size);
  platform::WindowlessDevice device(options->settings, options->data_folder);
  probe::Probe(device, width, height).serve(std::cin, std::cout);
} catch (const std::exception& error) {
  std::cerr << "probe: " << error.what() << '\n';
  return 1;
}
