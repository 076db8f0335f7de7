/*
 * Plays single puzzles of the sampler level and checks what each makes of a right, a wrong or an
 * interrupted answer. The fixture begins a new game before each test, so a test first plays
 * whatever steps its puzzle depends on. Results are read from the game's flags, the state of the
 * controls, the recorded sounds and the inventory. Waits are part of the checks, as many effects
 * show only for a time or only at their end.
 */
#include "tests/engine/sampler.h"

namespace latchkey::engine {
namespace {

using ::testing::ElementsAre;

using Puzzles = Sampler;

TEST_F(Puzzles, ALockNeedsItsClueSeenAndItsDialsNeitherWrapNorLast) {
  player->go_to("p6");
  player->give_answer(*game->rules().puzzle_on("p6"));
  EXPECT_FALSE(flag("check2"));
  // The answer has been given by now, so these presses push the dial on past it. It stays at frame
  // 3 instead of coming round to 1.
  press("b3", 2);
  EXPECT_EQ(player->control("b3").frame(), 3);

  // The clue is on p5. Leaving p6 also puts its dials back to frame 1, so the answer has to be
  // dialled again.
  player->go_to("p5");
  player->go_to("p6");
  EXPECT_EQ(player->control("b3").frame(), 1);
  press("b3", 2);
  EXPECT_FALSE(flag("check2"));
  press("b1");
  EXPECT_TRUE(flag("check2"));
  EXPECT_EQ(stage.clip_at({40, 370}), nullptr) << "input is off while it opens";
}

TEST_F(Puzzles, ARewardWaitsUntilItIsTakenAndOnlyUntilThen) {
  play({"p5"});
  player->go_to("p6");
  EXPECT_FALSE(player->control("pin1").visible);
  player->give_answer(*game->rules().puzzle_on("p6"));
  player->settle();
  player->go_to("p1");
  player->go_to("p6");
  EXPECT_EQ(player->control("pin1").parent()->label(), "end");
  // Empties the record, so that the next call gives the sounds of this press alone.
  heard();
  press("pin1");
  player->settle();
  EXPECT_THAT(heard(), ElementsAre("click", "collect"));
  player->go_to("p1");
  player->go_to("p6");
  EXPECT_FALSE(player->control("pin1").visible);
}

TEST_F(Puzzles, ACounterThatOvershootsStaysShutAndItsButtonsBlink) {
  player->go_to("p5");
  player->go_to("p7");
  press("mc1");
  player->wait(200);
  press("mc1", 2);
  press("mc2");
  // Frame 2 here and frame 1 after the wait are the two halves of a blink.
  EXPECT_EQ(player->control("mc1").frame(), 2);
  player->wait(60);
  EXPECT_EQ(player->control("mc1").frame(), 1);
  EXPECT_FALSE(flag("check3"));
  play({"p7"});
  EXPECT_TRUE(flag("check3"));
}

TEST_F(Puzzles, APadJudgesWholeBlocks) {
  play_up_to("p8");
  // In blocks of three these are 1 2 3 and 1 1 1, both wrong, hence the two traces. The right
  // order, 2 3 1, does occur, but as presses two to four.
  for (const char* pad : {"mc1", "mc2", "mc3", "mc1", "mc1", "mc1"}) press(pad);
  EXPECT_FALSE(flag("check4")) << "the right order straddled two blocks";
  EXPECT_EQ(std::ranges::count(device.traces, "different"), 2);
  for (const char* pad : {"mc2", "mc3", "mc1"}) press(pad);
  EXPECT_TRUE(flag("check4"));
}

TEST_F(Puzzles, ATilePressedTwiceIsLetGo) {
  player->go_to("p9");
  press("b1", 2);
  press("b2");
  player->wait(600);
  EXPECT_FALSE(player->control("b1").glow);
  EXPECT_TRUE(player->control("b2").glow);
  EXPECT_FALSE(flag("check5"));
}

TEST_F(Puzzles, AWinningMoveCountsThoughItsViewIsLeftAtOnce) {
  for (const std::string view : {"p9", "p11", "p12"}) {
    begin();
    play_up_to(view);
    const Puzzle& puzzle = *game->rules().puzzle_on(view);
    // Items go in before the answer: the pieces on p12, for one, are hidden until the board is
    // there.
    for (const std::string& item : puzzle.takes) player->drop_on_target(item);
    player->give_answer(puzzle);
    player->tap("back_btn");
    player->wait(1000);
    EXPECT_TRUE(flag(puzzle.done)) << view;
    player->go_to(view);
    press(puzzle.reward);
    EXPECT_EQ(inventory().front(), puzzle.reward);
  }
}

TEST_F(Puzzles, APieceMovesOnlyToALitNeighbour) {
  player->go_to("p11");
  press("b1");
  EXPECT_TRUE(player->control("m2").glow);
  EXPECT_THROW(press("m3"), std::runtime_error);

  play_up_to("p12");
  EXPECT_FALSE(player->control("b1").visible) << "the board comes first";
  for (const std::string& item : game->rules().puzzle_on("p12")->takes)
    player->drop_on_target(item);
  press("b2");
  press("m54");
  player->wait(400);
  EXPECT_EQ(player->control("b2").position(), player->control("m45").position());
}

TEST_F(Puzzles, ATwoStepTargetTakesItsItemsInTurnOverSeveralVisits) {
  play({"p5", "p6", "p7"});
  player->go_to("p10");
  heard();
  // The hammer is out of turn before the pin and is refused, which the first two sounds tell.
  player->drop("hammer1", {400, 230});
  player->drop_on_target("pin1");
  EXPECT_THAT(heard(), ElementsAre("catch", "dropfail", "catch", "drop"));
  player->go_to("p2");
  player->go_to("p10");
  EXPECT_EQ(player->find("door1").label(), "a3");
  player->drop_on_target("hammer1");
  player->settle();
  // A press on a control that cannot be reached throws, so this line is itself the check that the
  // gem is out.
  press("gem3");
}

TEST_F(Puzzles, AOneShotSetsItsFlagOnlyAtItsEndAndUsesItsItemUp) {
  play({"p13"});
  player->tap(player->carried("stick"));
  player->wait(300);
  EXPECT_FALSE(flag("anim_played1"));
  player->settle();
  EXPECT_TRUE(flag("anim_played1"));
  player->tap("closebtn");
  EXPECT_EQ(game->label(), "p13");
  EXPECT_THAT(inventory(), ElementsAre("stick"));
  play({"p16"});
  player->tap("closebtn");
  EXPECT_THAT(inventory(), ElementsAre("stick1"));
}

}  // namespace
}  // namespace latchkey::engine
