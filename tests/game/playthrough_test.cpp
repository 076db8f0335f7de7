/*
 * Plays whole levels inside a full session, from entering them to the reward afterwards. One suite
 * runs over the engine's levels and checks that every view is seen, that touch areas have no
 * faults and that the win is stored. Single tests then cover level 22, level 11 and level 21,
 * where the order of play matters. Each test has its own session, so no progress passes from one
 * to another.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/folders.h"
#include "tools/player/touch_areas.h"
#include "tools/player21/player21.h"
#include "tools/session/session.h"

namespace latchkey {
namespace {

using tools::Player;

class EveryLevel : public ::testing::TestWithParam<int> {
 protected:
  // Must stay above game, which is initialised by entering a level of this session.
  tools::Session session;
  engine::GameClip& game = dynamic_cast<engine::GameClip&>(session.enter(GetParam()));
};

TEST_P(EveryLevel, IsWonFromItsTileByPointerAlone) {
  std::set<std::string> faults, unseen;
  for (const auto& [label, view] : game.rules().views) unseen.insert(label);
  Player player(session.stage(), game);
  // Set before begin, so that the first view counts as well. Each moment strikes the current view
  // off the unseen ones, and the set keeps a fault that shows at many moments from being listed
  // more than once.
  player.notices = [&](Player::Moment) {
    unseen.erase(std::string(game.label()));
    for (const std::string& fault : tools::touch_faults(game)) faults.insert(fault);
  };
  player.begin();
  player.tour();
  player.win();
  EXPECT_THAT(faults, ::testing::IsEmpty());
  EXPECT_THAT(unseen, ::testing::IsEmpty());

  player.tap("finishbtn");
  session.stage().advance(100);
  EXPECT_TRUE(session.pointer().reaches("earn_bt"));
  EXPECT_EQ(
      session.device().store("room1").data()[fmt::format("levelCompletedPoints_{}", GetParam())],
      true);
}

TEST_P(EveryLevel, HasItsCardsAndASmallWalkthroughPage) {
  for (const HintCard& card : static_cast<Module*>(game.parent())->hint_cards()) {
    Clip& holder = session.stage().root().add();
    card.draw(holder);
    // The sentence is what the card draws last, so it is the last child. Its lower edge must not
    // pass that of the card's area.
    const Rect sentence = holder.children().back()->bounds();
    EXPECT_LE(sentence.bottom(), HintCard::kArea.bottom()) << card.label;
  }
  const auto page =
      platform::share_folder() / fmt::format("walkthroughs/level-{}.html", GetParam());
  // The size is in bytes. A page that does not exist makes file_size throw, which fails the test
  // too.
  EXPECT_LT(std::filesystem::file_size(page), 2'000'000u);
}

INSTANTIATE_TEST_SUITE_P(, EveryLevel, ::testing::ValuesIn(tools::engine_levels()),
                         ::testing::PrintToStringParamName());

// Solving p18 gives icon2 and settles p14 as well. On p14 the same icon must then stay hidden, or
// it could be taken twice, and the level must still be won from there.
TEST(ClockTower, IsWonByTheTwinOfItsTokenBoardWhichGivesTheRewardOnlyOnce) {
  tools::Session session;
  auto& game = dynamic_cast<engine::GameClip&>(session.enter(22));
  Player player(session.stage(), game);
  player.begin();
  player.perform({engine::Step::Kind::solve, "p18"});
  EXPECT_TRUE(game.var().is_set("icon2_taken"));

  player.go_to("p14");
  EXPECT_TRUE(game.var().solved(*game.rules().puzzle_on("p14")));
  EXPECT_FALSE(player.control("icon2").visible);
  player.win();
  EXPECT_EQ(game.label(), "gover");
}

TEST(Schoolroom, TheWordLockLeavesTheJigsawBoxWhichTheMapChestStillNeeds) {
  tools::Session session;
  auto& game = dynamic_cast<engine::GameClip&>(session.enter(11));
  Player player(session.stage(), game);
  // Finds a puzzle by its symbol and solves it on its view. A failed ASSERT leaves only this
  // lambda, not the test around it.
  const auto solve = [&](std::string_view symbol) {
    const auto& puzzles = game.rules().puzzles;
    const auto puzzle = std::ranges::find(puzzles, symbol, &engine::Puzzle::symbol);
    ASSERT_NE(puzzle, puzzles.end());
    player.perform({engine::Step::Kind::solve, puzzle->view});
    ASSERT_TRUE(game.var().solved(*puzzle));
  };

  player.begin();
  player.tour();
  // All items that lie about are collected first, so that the two puzzles can be solved straight
  // away, ahead of the solution's own order.
  for (const engine::ItemHolder& holder : game.rules().holders) {
    player.perform({engine::Step::Kind::take, holder.view, holder.item});
  }
  solve("iuoyuiyfiufty_146");  // The jigsaw.
  solve("Symbol16copy3_127");  // The word lock.
  EXPECT_TRUE(player.find("invMc/mc").child(engine::kBox));

  player.win();
  EXPECT_EQ(game.label(), "gover");
}

TEST(TeaRoom, IsLeftHalfwayContinuedFromItsTileAndWon) {
  tools::Session session;
  tools::Player21 player(session.stage());
  session.enter(21);
  player.begin();
  player.play_until("zoom22");
  // A copy, to be compared with the items of the game that is entered again below.
  const std::vector<int> items = player.game().data().items;

  // Entering the level a second time has to bring back the saved game, not a new one.
  session.enter(21);
  player.begin();
  EXPECT_EQ(player.game().data().items, items);
  player.win();
  player.tap("finishbtn");
  player.wait(100);
  EXPECT_EQ(session.device().store("room1").data()["levelCompletedPoints_21"], true);
}

}  // namespace
}  // namespace latchkey
