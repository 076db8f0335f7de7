#include <gtest/gtest.h>

#include "platform/folders.h"
#include "tests/support/monkey.h"
#include "tools/session/session.h"

namespace latchkey {
namespace {

using testing::Monkey;
using tools::Player;

/// A level by itself, played by turns sensibly and at random.
class NoDeadEnd : public ::testing::TestWithParam<int> {
 protected:
  struct Interrupted {};

  /// Brings the level to a view with nothing over it, or to its score screen.
  void come_to_rest() {
    monkey.stop();
    player.wait(600);
    player.settle();
    const bool leaving = game.var().solved(*game.rules().puzzle_on(game.rules().exit.door_view));
    // The way out plays on behind a pause, and turns input off and on as it goes.
    if (leaving) player.wait(12'000);
    if (game.var().Pause && game.child("pauseMc")) player.tap("pauseMc/btn");
    if (game.child("walk") && game.child("walk")->x == 0) player.tap("walk/closeBtn");
    player.wait(600);
    if (game.label() == "start") player.tap("playbtn");
    player.wait(20);
    if (game.label() == "inst") player.tap("nextbtn");
    player.wait(20);
  }

  bool won() const { return game.label() == "gover" || game.label() == "end"; }

  platform::WindowlessDevice device;
  app::LevelLibrary library{platform::share_folder(), device};
  Stage stage;
  Monkey monkey{stage, unsigned(GetParam())};
  engine::GameClip& game = dynamic_cast<engine::GameClip&>(
      *stage.root().attach(library.load(module_name(GetParam()), stage)).child("gameMc"));
  Player player{stage, game};
};

TEST_P(NoDeadEnd, TheSolutionStillWinsAfterRandomPlayAtRandomMoments) {
  come_to_rest();
  while (monkey.actions() < Monkey::quota()) {
    // The solution goes on from where things stand, until it is cut short at any moment at all.
    int patience = monkey.pick(800);
    player.looks = [&] {
      if (patience-- == 0) throw Interrupted();
    };
    try {
      if (!won()) player.win();
    } catch (const Interrupted&) {
    }
    player.looks = [] {};
    for (int burst = monkey.pick(40); burst > 0 && !won(); --burst) monkey.act();
    come_to_rest();
    if (game.label() == "gover" && monkey.actions() < Monkey::quota()) {
      player.tap("playAgain");
      come_to_rest();
    }
    device.take_record();
  }
  if (!won()) player.win();
}

INSTANTIATE_TEST_SUITE_P(, NoDeadEnd, ::testing::ValuesIn(tools::engine_levels()),
                         ::testing::PrintToStringParamName());

TEST(NoDeadEndInTheShell, ALevelCanStillBeWonAfterRandomPlay) {
  tools::Session session(
      {.developer_page = "https://example.org/", .walkthroughs = {{1, "https://example.org/1"}}});
  Monkey monkey(session.stage(), 1);
  while (monkey.actions() < 3 * Monkey::quota()) {
    monkey.act();
    session.device().take_record();
  }
  monkey.stop();
  Player player(session.stage(), dynamic_cast<engine::GameClip&>(session.enter(1)));
  player.begin();
  player.win();
}

}  // namespace
}  // namespace latchkey
