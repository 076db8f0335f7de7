#pragma once

#include <map>
#include <string>
#include <vector>

namespace latchkey::tools {

/// Times in milliseconds, each with what it was the time of.
class Timings {
 public:
  void add(double milliseconds, std::string what) { all_.emplace(milliseconds, std::move(what)); }
  /// With `share` 0.95, the 95th percentile; with 1, the slowest.
  const std::pair<const double, std::string>& at(double share) const {
    return *std::next(all_.begin(), long(share * double(all_.size() - 1)));
  }
  std::size_t count() const { return all_.size(); }

 private:
  std::multimap<double, std::string> all_;
};

/// What it costs to start the game and play its levels one after another, at 1600 by 960, drawing
/// 60 times a second. Each time runs from an input or a step of the clock to the finished picture.
struct Survey {
  static Survey take(const std::vector<int>& levels);

  Timings start, loads, first_entries, returns, frames;
  std::vector<double> peak_megabytes;  ///< While each level was played.
};

/// The share of a core, in per cent, that the game's window takes while it idles in a room.
/// Throws if there is no display.
double idle_processor_use();

}  // namespace latchkey::tools
