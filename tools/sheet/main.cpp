// Plays a level through and keeps a picture of everything that its player sees.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <set>

#include "engine/top_clip.h"
#include "kit/controls.h"
#include "kit/table.h"
#include "level21/top_clip.h"
#include "tests/support/fake_device.h"
#include "tools/player/player.h"
#include "tools/player/touch_areas.h"
#include "tools/sheet/blind_test.h"
#include "tools/sheet/tea_room.h"

namespace {

using namespace latchkey;
using tools::Player;

// Each picture falls between the taps that bring an overlay up and those that leave it. The waits
// give the walkthrough time to open and to close before the next action.
void keep_overlays(Player& player, const Stage& stage, tools::Album& album) {
  player.tap("pauseBtn");
  album.keep(stage, "pause", "screens");
  player.tap("pauseMc/btn");
  player.tap("walkthrough");
  player.wait(600);
  album.keep(stage, "walkthrough", "screens");
  player.tap("walk/closeBtn");
  player.wait(600);
}

// Runs at each notice from the player, and names the picture after the view then on stage. A label
// that the rules list no view for is filed under screens when it is entered.
void keep_moment(Player::Moment moment, engine::GameClip& game, tools::Album& album) {
  const std::string view(game.label());
  const engine::Puzzle* puzzle = game.rules().puzzle_on(view);
  const auto keep = [&](const char* suffix, const char* series) {
    album.keep(game.stage(), view + suffix, series);
  };
  switch (moment) {
    case Player::Moment::entered:
      if (!game.rules().views.contains(view)) return keep("", "screens");
      return keep("", "views");
    case Player::Moment::ready:
      // There is no null check here: a ready moment has to come from a view with a puzzle.
      if (puzzle->has_board_front()) keep("-ready", "views");
      return;
    case Player::Moment::moving:
      // A puzzle's animation is kept only if it ends past frame 18. The first such moment in a
      // view becomes early and the next late; a third finds both names taken, and the album drops
      // it.
      if (!puzzle || puzzle->end_frame > 18)
        keep(album.has(view + "-early") ? "-late" : "-early", "moving");
      return;
    case Player::Moment::open:
      return keep("-open", "open");
  }
}

/// Returns the faults that it met.
std::set<std::string> play(int number, const std::filesystem::path& share,
                           const std::filesystem::path& folder, tools::Album& album) {
  testing::FakeDevice device;
  Stage stage;
  const std::string title =
      kit::Table::read(share / "levels/places.toml").text(module_name(number));
  const auto& module = stage.root().add<engine::TopClip>(
      device, share / "art", share / fmt::format("levels/level{:02}", number), number, title);
  // The cast is unchecked, so the child called gameMc must be a GameClip.
  auto& game = static_cast<engine::GameClip&>(*module.child("gameMc"));

  // Declared before the player, whose callback writes to it by reference.
  std::set<std::string> faults;
  Player player(stage, game);
  player.notices = [&](Player::Moment moment) {
    keep_moment(moment, game, album);
    for (const std::string& fault : tools::touch_faults(game)) faults.insert(fault);
  };
  // A runtime error ends the play but not the program: it joins the faults met so far, and main
  // still writes the contact sheets.
  try {
    player.begin();
    keep_overlays(player, stage, album);
    player.tour();
    const std::vector<engine::Step>& steps = game.level().solution();
    // The last step is held back, so that the views below are pictured before win(). The solution
    // needs at least one step for end() - 1 to be valid.
    std::for_each(steps.begin(), steps.end() - 1, [&](const auto& step) { player.perform(step); });
    for (const auto& [view, place] : game.rules().views) {
      if (place.hotspots.empty()) continue;
      player.go_to(view);
      album.keep(stage, view + "-after", "open");
    }
    player.win();
    album.keep_hint_cards(module);
    // This comes last because it chooses among the pictures by which files exist, and then copies
    // them.
    tools::write_blind_test(game.rules(), album, folder);
  } catch (const std::runtime_error& error) {
    faults.insert(error.what());
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App options("Plays a level, and writes its screenshots, contact sheets and a blind test.");
  int number = 0;
  std::filesystem::path folder;
  options.add_option("level", number)->required();
  options.add_option("folder", folder, "Any .jpg files in it are replaced")->required();
  CLI11_PARSE(options, argc, argv);

  // The data is found beside the executable, whatever the working directory is.
  const auto share = std::filesystem::canonical("/proc/self/exe").parent_path() / "share/latchkey";
  tools::Album album(folder);
  // Level 21 goes to its own player, which is not given the folder and writes no blind test.
  const std::set<std::string> faults = number == level21::kLevelNumber
                                           ? tools::play_tea_room(share, album)
                                           : play(number, share, folder, album);
  album.write_sheets();
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
