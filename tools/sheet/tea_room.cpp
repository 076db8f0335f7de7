/*
 * Drives level 21 from its start to its win and pictures it on the way. The player reports moments
 * to a callback, which keeps a picture where one is wanted and gathers touch faults. The pause
 * screen, the finished rooms and the hint cards are pictured between the player's calls instead. A
 * runtime error cuts the run short and is returned among the faults.
 */
#include "tools/sheet/tea_room.h"

#include <fmt/format.h>

#include "level21/top_clip.h"
#include "tests/support/fake_device.h"
#include "tools/player/touch_areas.h"
#include "tools/player21/player21.h"

namespace latchkey::tools {
namespace {

void keep_moment(Player21::Moment moment, const Player21& player, Album& album) {
  const std::string view = player.view();
  const Stage& stage = player.game().stage();
  const level21::Rules& rules = player.game().rules();
  if (!rules.views.contains(view)) return album.keep(stage, view, "screens");
  if (moment == Player21::Moment::entered) album.keep(stage, view, "views");
  if (moment == Player21::Moment::open) album.keep(stage, view + "-open", "open");
  for (const level21::Puzzle* puzzle : rules.puzzles_on(view)) {
    // Puzzles that share a view also share this name, and the album ignores the repeats.
    if (moment == Player21::Moment::ready && !puzzle->start.empty()) {
      album.keep(stage, view + "-ready", "views");
    }
    // The long animations, a third and two thirds of the way through.
    const int thirds = 3 * player.get(puzzle->symbol).frame() / (puzzle->frames + 1);
    // With 29 frames, frames 10 to 19 give 1 and frames 20 to 29 give 2; dividing by frames + 1
    // keeps the last frame from giving 3. Only the first picture in each third is kept, as later
    // ones repeat its name.
    if (moment == Player21::Moment::moving && puzzle->frames > 20 && thirds > 0) {
      album.keep(stage, fmt::format("{}-{}", puzzle->id, thirds), "moving");
    }
  }
}

}  // namespace

std::set<std::string> play_tea_room(const std::filesystem::path& share, Album& album) {
  testing::FakeDevice device;
  Stage stage;
  const auto& module = stage.root().add<level21::TopClip>(device, share / "art",
                                                          share / "levels/level21", "The Tea Room");
  std::set<std::string> faults;
  Player21 player(stage);
  player.notices = [&](Player21::Moment moment) {
    keep_moment(moment, player, album);
    for (const std::string& fault : touch_faults(player.game())) faults.insert(fault);
  };
  try {
    player.begin();
    player.tap("pausebut");
    album.keep(stage, "pause", "screens");
    player.tap("pauseMc/MC");
    player.tour();
    player.play_until("zoom30");
    // The rooms are pictured once the play has reached zoom30, but before win().
    for (const char* room : {"main1", "main2", "main3"}) {
      player.go_to(room);
      album.keep(stage, std::string(room) + "-after", "open");
    }
    player.win();
    album.keep_hint_cards(module);
  } catch (const std::runtime_error& error) {
    faults.insert(error.what());
  }
  return faults;
}

}  // namespace latchkey::tools
