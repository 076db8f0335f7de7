/*
 * Checks the puzzles whose behaviour depends on order or timing: dial locks, the pad, the cups,
 * the lamp's stickers, the coin board with its tiles, and the last door. `play_until` brings the
 * game up to the view in question, and the taps and drops that follow are made one by one. Several
 * tests leave a view or look at it in the middle of an animation, since state has to survive that.
 */
#include "tests/level21/play.h"

namespace latchkey::level21 {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

TEST_F(Level21, ALockNeedsItsClueAndItsDialsNeitherWrapNorLast) {
  player.go_to("zoom17");
  // The answer is right but its clue has not been seen, so nothing opens. It leaves N1 on frame 3;
  // five more taps end on frame 4, so the dial stops there instead of wrapping.
  give_answer();
  EXPECT_FALSE(saved("puzzlesolved3"));
  for (int i = 0; i < 5; ++i) player.tap("N1");
  EXPECT_EQ(player.get("N1").frame(), 4);

  player.go_to("zoom12");
  // Coming back has reset the dials to frame 1. From there two taps on N1 and three on N2 are the
  // answer.
  player.go_to("zoom17");
  EXPECT_EQ(player.get("N1").frame(), 1);
  for (const char* dial : {"N1", "N1", "N2", "N2", "N2"}) player.tap(dial);
  EXPECT_TRUE(saved("puzzlesolved3"));
  EXPECT_FALSE(player.reaches("N1"));

  player.tap("downbtn");  // Before it has begun to open.
  player.wait(450);
  player.tap("zoom17");
  // The lock was left before its opening had played, yet it is found open on return.
  EXPECT_TRUE(player.reaches("arehrae_277/pt7"));
}

TEST_F(Level21, ThePadIsDeafBeforeItsClueAndStartsOverAtAWrongPress) {
  player.go_to("zoom21");
  EXPECT_FALSE(player.reaches("S1"));
  player.play_until("zoom21");
  player.go_to("zoom21");
  const auto press = [&](std::string_view pads) {
    for (const char pad : pads) player.tap(std::string("S") + pad);
  };
  // The code is 1144443222, so the third 1 is wrong. Were it counted as the start of a new try,
  // the nine presses that follow would complete the code.
  press("111");
  EXPECT_EQ(device.traces.back(), "WRONG");
  press("144443222");
  EXPECT_FALSE(saved("puzzlesolved6")) << "the wrong press was not the first of a new try";
  press("1144443222");
  EXPECT_EQ(device.traces.back(), "SUCCESS WIN");
  EXPECT_THAT(items(), Not(Contains(11)));
}

TEST_F(Level21, ACupBorrowsTheThermometerAndTheLeftOneComesFirst) {
  player.perform({Step::Kind::solve, "zoom13", "thermometer"});
  take("pin");
  player.go_to("zoom20");
  const Rect both = player.get("cup1/thit").bounds().united(player.get("cup2/thit").bounds());
  for (int turn = 0; turn < 2; ++turn) {
    ASSERT_TRUE(player.get("cup2/thit").bounds().overlaps(Rect::around(both.centre(), 56, 56)));
    // The drop falls midway between the cups, where a square of 56 by 56 also reaches `cup2`. Both
    // turns raise `clue_seen8a` and not `clue_seen8`, so the same cup wins each time.
    player.drag(player.get("i1"), both.centre());
    player.wait(500);
    EXPECT_FALSE(player.sees("i1"));
    // While the cup is using it, the thermometer (14) is hidden from its slot but stays in the
    // list, so it keeps its place before the pin.
    EXPECT_THAT(items(), ElementsAre(14, 3));
    player.settle();
    EXPECT_TRUE(player.reaches("i1"));
  }
  EXPECT_TRUE(saved("clue_seen8a"));
  EXPECT_FALSE(saved("clue_seen8"));
}

TEST_F(Level21, StickersFillTheLampInOrderWhicheverComesFirst) {
  player.play_until("zoom11");
  player.go_to("zoom11");
  player.drop("sticker4", "shit");
  player.settle();
  // The lamp's places fill by count: the first sticker dropped lights `s1`, even when it is
  // `sticker4`.
  EXPECT_TRUE(player.sees("smc/s1"));
  EXPECT_FALSE(player.sees("smc/s4"));
  EXPECT_TRUE(saved("stick_hitted1"));
}

TEST_F(Level21, ABoardGivesInputBackThoughItMovesOnBeforeItsLastPlaceHasSettled) {
  player.play_until("zoom29");
  player.go_to("zoom29");
  // The fourth coin's place takes longest: more than the 300 ms after which the tiles come.
  for (const char* coin : {"coin1", "coin2", "coin3", "coin5", "coin6", "coin4"}) {
    player.settle(400);
    player.drop(coin, "chit");
  }
  // 290 + 11 = 301 ms, just past the moment when the tiles come. `coin4` is dropped last so that
  // its place is still moving then; it must neither stay visible nor keep input blocked.
  player.wait(290);
  EXPECT_FALSE(player.reaches("downbtn"));
  player.wait(11);
  EXPECT_TRUE(player.reaches("M1"));
  EXPECT_FALSE(player.sees("c4"));
}

TEST_F(Level21, TilesSwapInPairsAndTheLastSwapCountsThoughTheViewIsLeft) {
  player.play_until("zoom29");
  player.go_to("zoom29");
  for (const std::string& coin : rules().puzzles_on("zoom29")[0]->takes) {
    player.drop(coin, "chit");
    player.settle(400);
  }
  player.tap("M1");
  EXPECT_TRUE(player.get("M1").glow);
  // A second tap on a chosen tile lets go of it, so the pair has to be started again.
  player.tap("M1");
  EXPECT_FALSE(player.get("M1").glow);
  player.tap("M1");
  player.tap("M2");
  // The swap is still running: M1 shows frame 4 and other tiles cannot be touched. Leaving now
  // must not lose it, and on return M1 shows frame 5.
  EXPECT_EQ(player.get("M1").frame(), 4);
  EXPECT_FALSE(player.reaches("M3"));

  player.tap("downbtn");
  player.tap("zoom29");
  EXPECT_EQ(player.get("M1").frame(), 5);
  give_answer();
  player.tap("downbtn");
  player.wait(200);
  player.tap("zoom29");
  EXPECT_TRUE(player.reaches("dmc/pt22"));
}

TEST_F(Level21, NoTouchIsTakenFromTheLastKeyUntilTheScore) {
  player.play_until("zoom30");
  player.go_to("zoom30");
  player.drop("gate_key", "doorMc/khit");
  // Allows at most 100 waits of 50 ms, five seconds in all, for the score to appear. The pause
  // button is tried at each one.
  for (int waits = 0; waits < 100 && player.view() != "cong"; ++waits) {
    EXPECT_FALSE(player.reaches("pausebut"));
    player.wait(50);
  }
  EXPECT_TRUE(player.reaches("playagnbtn"));
}

}  // namespace
}  // namespace latchkey::level21
