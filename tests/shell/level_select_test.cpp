/*
 * Checks the level tiles: which are open, how a locked one is bought, and how the pages turn. The
 * strip that holds the tiles moves by 1000 a page, so its x tells which page is showing. Later
 * runs in a test use the same store, so levels bought in one stay open in the next.
 */
#include "tests/shell/shell_fixture.h"

namespace latchkey::shell {
namespace {

using Levels = ShellTest;

TEST_F(Levels, ALockedTileOffersCoinsToAPlayerWhoHasTooFew) {
  store.values = {{"coinPoint", 49}, {"levelopen_21", false}};
  start_at_level_select();
  EXPECT_EQ(finger.get("S2").frame(), 2);
  EXPECT_EQ(finger.get("S21").frame(), 2);
  // The stored false for level 21 has been put right by the run, whereas level 3 stays locked.
  EXPECT_EQ(saved()["levelopen_21"], true);
  EXPECT_EQ(finger.get("S3").frame(), 1);
  EXPECT_EQ(finger.text("S3/txt1"), "Coin-50");

  finger.tap("S3");
  EXPECT_TRUE(finger.sees("purchasepanel"));
  EXPECT_FALSE(finger.reaches("S1"));
  finger.tap("purchasepanel/close_bt");
  EXPECT_EQ(coins(), "49");
  EXPECT_EQ(saved()["levelopen_3"], false);
}

TEST_F(Levels, AClickBuysALevelOnceAndInOneWrite) {
  store.values = {{"coinPoint", 50}};
  start_at_level_select();
  // The purchase waits for the release, so a press alone must leave the screen as it is.
  finger.press("S3");
  EXPECT_EQ(screen(), "level");
  finger.release();
  EXPECT_EQ(screen(), "game");
  EXPECT_THAT(device.traces, ElementsAre("level Opened"));
  expect_saved_together(0, "/levelopen_3", true);
  EXPECT_EQ(saved()["mycoinvar"], 1);

  start_in_level(3);
  // One load, not two: the first run was replaced before a frame passed, so its level never
  // loaded.
  EXPECT_THAT(library.loaded, ElementsAre("level-3"));
  EXPECT_EQ(coins(), "0");
}

TEST_F(Levels, TheArrowsTurnOnePageAtATime) {
  start_at_level_select();
  const Clip& strip = finger.get("comm1/commonlevel1");
  EXPECT_FALSE(finger.sees("prevlevel"));
  finger.tap("nextlevel");
  stage.advance(250);
  // Halfway through the 500 ms the strip has gone three quarters of the way; at an even speed it
  // would be at -500. The next tap falls within the slide and must not add a page, so the strip
  // ends at -1000, not -2000.
  EXPECT_EQ(strip.x, -750);
  finger.tap("nextlevel");
  stage.advance(1000);
  EXPECT_EQ(strip.x, -1000);

  turn_to("S30");
  EXPECT_FALSE(finger.sees("nextlevel"));
  finger.tap("prevlevel");
  stage.advance(500);
  EXPECT_EQ(strip.x, -3000);
  EXPECT_TRUE(finger.sees("nextlevel"));
}

TEST_F(Levels, ComingBackShowsThePageOfTheLevelJustLeft) {
  store.values = {{"coinPoint", 500}};
  // Six levels fill a page, so 6 is on the first, 7 on the second and 25 on the fifth. Level 21 is
  // the exception: counting would put it at -3000, but its tile is on the first page.
  for (const auto& [level, x] : {std::pair{6, 0}, {7, -1000}, {21, 0}, {24, -3000}, {25, -4000}}) {
    start_in_level(level);
    view("end");
    EXPECT_EQ(finger.get("commonlevel1").x, x) << level;
    EXPECT_EQ(finger.sees("prevlevel"), x != 0) << level;
    EXPECT_EQ(finger.sees("nextlevel"), x != -4000) << level;
  }
}

}  // namespace
}  // namespace latchkey::shell
