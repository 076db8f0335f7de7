#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace latchkey::tools {

/// Times in milliseconds, counted to the hundredth. There are tens of thousands, and the memory
/// that counts them is part of the game's figures, so it is taken once, at the start.
class Timings {
 public:
  void add(double milliseconds, const std::string& what) {
    if (milliseconds > slowest_) slowest_ = milliseconds, slowest_what_ = what;
    ++counts_[std::min(std::size_t(milliseconds / kStep), counts_.size() - 1)];
    ++count_;
  }
  /// With `share` 0.95, the 95th percentile, rounded up; with 1, the slowest; 0 if there are none.
  double at(double share) const {
    if (share >= 1 || count_ == 0) return slowest_;
    std::size_t passed = std::size_t(share * double(count_ - 1)) + 1;
    std::size_t step = 0;
    while (passed > counts_[step]) passed -= counts_[step++];
    // The last step also counts all that are slower, so only the slowest bounds it.
    return step + 1 == counts_.size() ? slowest_ : std::min(double(step + 1) * kStep, slowest_);
  }
  std::size_t count() const { return count_; }
  const std::string& slowest() const { return slowest_what_; }

 private:
  static constexpr double kStep = 0.01;
  std::vector<std::uint32_t> counts_ = std::vector<std::uint32_t>(20'000);  ///< For each step.
  std::size_t count_ = 0;
  double slowest_ = 0;
  std::string slowest_what_;
};

/// What it costs to start the game and play its levels one after another, at 1600 by 960, drawing
/// 60 times a second. Each time runs from an input or a step of the clock to the finished picture.
struct Survey {
  static Survey take(const std::vector<int>& levels);

  Timings start, loads, first_entries, returns, frames;
  std::vector<double> peak_megabytes;   ///< While each level was loaded and played.
  std::vector<double> held_megabytes;   ///< At level select, once each level has gone.
  double between_levels_megabytes = 0;  ///< The most, in the shell before and between levels.
};

/// The share of a core, in per cent, that the game's window takes while it idles in a room.
/// Throws if there is no display.
double idle_processor_use();

}  // namespace latchkey::tools
