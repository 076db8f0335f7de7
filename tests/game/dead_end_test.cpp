#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/folders.h"
#include "tests/support/monkey.h"
#include "tools/session/session.h"

namespace latchkey {
namespace {

using testing::Monkey;
using tools::Player;

struct Interrupted {};

/// Has the solution cut short after so many looks, which may fall in the middle of anything.
void interrupt_after(Player& player, int looks) {
  player.looks = [looks]() mutable {
    if (looks-- == 0) throw Interrupted();
  };
}

/// Lifts the random player's finger and brings the level to a view with nothing over it, or to its
/// score screen.
void come_to_rest(Monkey& monkey, Player& player, engine::GameClip& game) {
  monkey.stop();
  player.looks = [] {};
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

bool won(const engine::GameClip& game) { return game.label() == "gover" || game.label() == "end"; }

/// A level by itself, played by turns sensibly and at random.
class NoDeadEnd : public ::testing::TestWithParam<int> {
 protected:
  platform::WindowlessDevice device;
  app::LevelLibrary library{platform::share_folder(), device};
  Stage stage;
  Monkey monkey{stage, unsigned(GetParam())};
  engine::GameClip& game = dynamic_cast<engine::GameClip&>(
      *stage.root().attach(library.load(module_name(GetParam()), stage)).child("gameMc"));
  Player player{stage, game};
};

TEST_P(NoDeadEnd, TheSolutionStillWinsAfterRandomPlayAtRandomMoments) {
  come_to_rest(monkey, player, game);
  while (monkey.actions() < Monkey::quota()) {
    // The solution goes on from where things stand, until it is cut short at any moment at all.
    interrupt_after(player, monkey.pick(800));
    try {
      if (!won(game)) player.win();
    } catch (const Interrupted&) {
    }
    for (int burst = monkey.burst(40); burst > 0 && !won(game); --burst) monkey.act();
    come_to_rest(monkey, player, game);
    if (game.label() == "gover" && monkey.actions() < Monkey::quota()) {
      player.tap("playAgain");
      come_to_rest(monkey, player, game);
    }
    device.take_record();
  }
  if (!won(game)) player.win();
}

INSTANTIATE_TEST_SUITE_P(, NoDeadEnd, ::testing::ValuesIn(tools::engine_levels()),
                         ::testing::PrintToStringParamName());

/// The whole game, played by turns at random and towards winning a level: the one on show, with the
/// shell's dialogs closed over it, or else one of those that are open from the start.
class NoDeadEndInTheShell : public ::testing::Test {
 protected:
  engine::GameClip& take_up() {
    monkey.stop();
    session.stage().advance(600);
    session.close_dialogs();
    if (auto* game = dynamic_cast<engine::GameClip*>(session.pointer().find("gameMc")))
      return *game;
    return dynamic_cast<engine::GameClip&>(session.enter(1 + monkey.pick(3)));
  }

  /// Plays the level taken up until it is won and left, or until the solution is cut short.
  void play_on(std::optional<int> looks) {
    engine::GameClip& game = take_up();
    Player player(session.stage(), game);
    come_to_rest(monkey, player, game);
    if (looks) interrupt_after(player, *looks);
    if (!won(game)) player.win();
    player.looks = [] {};
    const int level = game.number();
    player.tap("finishbtn");
    session.stage().advance(100);
    EXPECT_TRUE(session.pointer().reaches("earn_bt"));
    EXPECT_EQ(session.device().store("room1").data()[fmt::format("levelCompletedPoints_{}", level)],
              true);
  }

  tools::Session session{
      {.developer_page = "https://example.org/", .walkthroughs = {{1, "https://example.org/1"}}}};
  Monkey monkey{session.stage(), 1};
};

TEST_F(NoDeadEndInTheShell, ALevelIsStillWonAfterRandomPlayAtRandomMoments) {
  while (monkey.actions() < 3 * Monkey::quota()) {
    // Now and then, so that the random play also wanders the shell.
    try {
      if (monkey.pick(3) == 0) play_on(monkey.pick(2000));
    } catch (const Interrupted&) {
    }
    for (int burst = monkey.burst(100); burst > 0; --burst) monkey.act();
    session.device().take_record();
  }
  play_on({});
}

}  // namespace
}  // namespace latchkey
