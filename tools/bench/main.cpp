// Measures the game against its budgets: build/bench [LEVEL...]

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "level21/top_clip.h"
#include "tools/bench/survey.h"
#include "tools/session/session.h"

namespace {

using namespace latchkey::tools;

/// A figure is measured once, in a whole play of the game, so each benchmark only reports it.
void report(const char* name, double figure, double budget, const std::string& remark) {
  // The figure travels in the counters and the label, while the time given for the single
  // iteration is a dummy 0. Going over the budget only marks the label; it does not change the
  // exit status.
  benchmark::RegisterBenchmark(
      name,
      [=](benchmark::State& state) {
        for (auto _ : state) state.SetIterationTime(0);
        state.counters = {{"measured", figure}, {"of_budget", budget}};
        state.SetLabel(fmt::format("{}{}", figure > budget ? "OVER BUDGET; " : "", remark));
      })
      ->Iterations(1)
      ->UseManualTime();
}

// Reports the time at `share` of the sorted timings, 1 being the slowest, and names the slowest in
// the label whatever the share.
void report(const char* name, const Timings& timings, double share, double budget) {
  report(name, timings.at(share), budget,
         fmt::format("slowest of {}: {:.1f} ms ({})", timings.count(), timings.at(1),
                     timings.slowest()));
}

}  // namespace

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  std::vector<int> levels;
  for (int i = 1; i < argc; ++i) levels.push_back(std::stoi(argv[i]));
  if (levels.empty()) {
    levels = engine_levels();
    // lower_bound finds the place that keeps the levels ascending, provided that they are so
    // already. The order matters, as the memory figures compare later levels with the third.
    levels.insert(std::ranges::lower_bound(levels, latchkey::level21::kLevelNumber),
                  latchkey::level21::kLevelNumber);
  }
  // All the playing happens here, before any benchmark is registered; what follows only reads the
  // results.
  const Survey survey = Survey::take(levels);

  report("first_picture_ms", survey.start, 1, 150);
  report("level_load_slowest_ms", survey.loads, 1, 100);
  report("first_entry_p95_ms", survey.first_entries, 0.95, 33);
  report("return_p95_ms", survey.returns, 0.95, 8);
  report("frame_p95_ms", survey.frames, 0.95, 4);
  const std::vector<double>& memory = survey.peak_megabytes;
  report("peak_memory_mb", std::max(std::ranges::max(memory), survey.between_levels_megabytes), 120,
         fmt::format("by level: {:.0f}; between levels: {:.0f}", fmt::join(memory, " "),
                     survey.between_levels_megabytes));
  const auto third = [](const std::vector<double>& by_level) {
    // The third level played, or the last if there are fewer. With one level, min(2, 0) picks
    // index 0.
    return by_level[std::min<std::size_t>(2, by_level.size() - 1)];
  };
  // Memory that grows from level to level shows up as a last level above the third. With three
  // levels or fewer the figure is compared with itself, and can't be over.
  report("last_level_memory_mb", memory.back(), third(memory),
         fmt::format("the budget is the third level's; by level: {:.1f}", fmt::join(memory, " ")));
  // Not a budget of its own, but what would show a leak between levels.
  const std::vector<double>& held = survey.held_megabytes;
  report("memory_held_after_last_mb", held.back(), 120,
         fmt::format("at the level select; after the third level: {:.1f}; by level: {:.1f}",
                     third(held), fmt::join(held, " ")));
  // Caught here and not in main's own handler, so that a machine without a display still reports
  // all the other figures.
  try {
    report("idle_per_cent", idle_processor_use(), 1, "in a window");
  } catch (const std::runtime_error& error) {
    fmt::print("Idle use is not measured, as {}. Try xvfb-run.\n", error.what());
  }
  benchmark::RunSpecifiedBenchmarks();
} catch (const std::exception& error) {
  // A level on the command line that is not a number ends here too, as std::stoi throws.
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
