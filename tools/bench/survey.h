#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace latchkey::tools {

/// Times in milliseconds. There are tens of thousands, and their memory counts as the game's, so
/// only the slowest keeps what it was the time of.
class Timings {
 public:
  void add(double milliseconds, const std::string& what) {
    if (all_.empty() || milliseconds > all_.back()) slowest_ = what;
    all_.insert(std::ranges::upper_bound(all_, milliseconds), float(milliseconds));
  }
  /// With `share` 0.95, the 95th percentile; with 1, the slowest.
  double at(double share) const { return all_.at(std::size_t(share * double(all_.size() - 1))); }
  std::size_t count() const { return all_.size(); }
  const std::string& slowest() const { return slowest_; }

 private:
  std::vector<float> all_;  ///< In rising order.
  std::string slowest_;
};

/// What it costs to start the game and play its levels one after another, at 1600 by 960, drawing
/// 60 times a second. Each time runs from an input or a step of the clock to the finished picture.
struct Survey {
  static Survey take(const std::vector<int>& levels);

  Timings start, loads, first_entries, returns, frames;
  std::vector<double> peak_megabytes;   ///< While each level was loaded and played.
  double between_levels_megabytes = 0;  ///< The most, in the shell before and between levels.
};

/// The share of a core, in per cent, that the game's window takes while it idles in a room.
/// Throws if there is no display.
double idle_processor_use();

}  // namespace latchkey::tools
