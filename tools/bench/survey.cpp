#include "tools/bench/survey.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <set>

#include "level21/top_clip.h"
#include "platform/heap.h"
#include "platform/window.h"
#include "runtime/screen.h"
#include "tools/player21/player21.h"
#include "tools/session/session.h"

namespace latchkey::tools {
namespace {

class Stopwatch {
 public:
  /// The milliseconds since it was made or last asked.
  double lap() {
    const auto before = std::exchange(mark_, std::chrono::steady_clock::now());
    return std::chrono::duration<double, std::milli>(mark_ - before).count();
  }

 private:
  std::chrono::steady_clock::time_point mark_ = std::chrono::steady_clock::now();
};

/// A figure in kilobytes from the kernel's account of this process, in megabytes.
double megabytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != name + ":";) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

/// The most memory that the process has held since this was last asked.
double peak_megabytes() {
  const double peak = megabytes("VmHWM");
  std::ofstream("/proc/self/clear_refs") << 5;  // Linux's way to start the peak afresh.
  return peak;
}

bool is_view(const Clip& game, const std::string& label) {
  const auto* tea_room = dynamic_cast<const level21::GameMc*>(&game);
  return tea_room ? tea_room->rules().views.contains(label) : engine::view_number(label) != 0;
}

void play(Session& session, Screen& screen, int level, Survey& survey) {
  Stopwatch watch;
  Clip& game = session.load(level);
  screen.draw(session.stage());
  survey.loads.add(watch.lap(), fmt::format("level {}", level));

  std::set<std::string> seen;
  std::string shown(game.label()), before;
  bool touring = true;
  const Action looks = [&] {
    const bool changed = !screen.draw(session.stage()).empty();
    const double time = watch.lap();
    const std::string view(game.label()), what = fmt::format("level {}, {}", level, view);
    if (view == shown) {
      if (changed) survey.frames.add(time, what);
      return;
    }
    if (seen.insert(view).second) {
      if (is_view(game, view)) survey.first_entries.add(time, what);
    } else if (view == before && touring) {
      // Later on, a room has mostly changed since it was left, and is a new picture.
      survey.returns.add(time, what);
    }
    before = std::exchange(shown, view);
  };
  const auto play_through = [&](auto player) {
    player.looks = looks;
    player.begin();
    player.tour();
    touring = false;
    player.win();
    player.looks = [] {};
    player.tap("finishbtn");
  };
  if (level == level21::kLevelNumber) return play_through(Player21(session.stage()));
  play_through(Player(session.stage(), dynamic_cast<engine::GameClip&>(game)));
}

}  // namespace

Survey Survey::take(const std::vector<int>& levels) {
  Survey survey;
  Stopwatch watch;
  Session session;
  Screen screen(1600, 960);
  screen.draw(session.stage());
  survey.start.add(watch.lap(), "from the start of main");
  for (const int level : levels) {
    session.turn_to(level);
    screen.draw(session.stage());
    // A level's peak counts from here, where the level before it has gone.
    survey.between_levels_megabytes =
        std::max(survey.between_levels_megabytes, tools::peak_megabytes());
    play(session, screen, level, survey);
    session.device().take_record();
    survey.peak_megabytes.push_back(tools::peak_megabytes());
    session.go_to_level_select();
    screen.draw(session.stage());
    // As the window does once the screen stands still.
    platform::give_back_freed_memory();
    survey.held_megabytes.push_back(megabytes("VmRSS"));
  }
  return survey;
}

double idle_processor_use() {
  constexpr double kSettling = 1000, kMeasured = 8000;
  Session session;
  Stage& stage = session.stage();
  Player(stage, dynamic_cast<engine::GameClip&>(session.enter(1))).begin();
  platform::Window window("Latchkey");
  Screen screen(1, 1);
  const auto idle = [&](double milliseconds) {
    window.run(stage, screen,
               [&, until = stage.now() + milliseconds] { return stage.now() >= until; });
  };
  idle(kSettling);
  const std::clock_t start = std::clock();
  idle(kMeasured);
  return 100.0 * double(std::clock() - start) / CLOCKS_PER_SEC / (kMeasured / 1000);
}

}  // namespace latchkey::tools
