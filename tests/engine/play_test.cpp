/*
 * Plays the level from start to end on a clock that the tests move by hand, and checks buttons,
 * pause, walkthrough, exits and score. `Play` is the `Sampler` fixture, whose player taps and
 * drops as a user would and throws when a clip cannot be reached. A test that needs another kind
 * of exit calls `begin` with edits to the level before it plays on.
 */
#include "runtime/text.h"
#include "tests/engine/sampler.h"

namespace latchkey::engine {
namespace {

using Play = Sampler;

// Must match the text of `rules.toml` exactly, as the edits below search for it. It stands before
// them because constants in a file are initialised in order and they copy it.
const std::string kExitC = "type = \"C\"\nexit_view = \"p17\"\nfinal_view = \"p18\"";
const Edit kNoFinalView{"scenes/p18.svg"};
const std::vector<Edit> kExitA{{"rules.toml", kExitC, "type = \"A\"\nexit_view = \"p17\""},
                               kNoFinalView};
// Only the type line is replaced, so both view keys stay in the rules.
const std::vector<Edit> kExitB{{"rules.toml", "type = \"C\"", "type = \"B\"\nlast_frame = 22"}};
// Both view keys go, so the scene's camera to p17 and the scene of the final view must go with
// them.
const std::vector<Edit> kExitD{{"rules.toml", kExitC, "type = \"D\""},
                               {"scenes/p2.svg", "<camera to=\"p17\"", "<let to=\"p17\""},
                               kNoFinalView};

// The cast is unchecked, so the clip must really be a `Text`.
std::string text_of(const Clip& clip) { return static_cast<const Text&>(clip).text(); }

TEST_F(Play, EachViewShowsOnlyTheButtonsThatLeadSomewhere) {
  const std::pair<const char*, const char*> shown[] = {
      {"p1", ""}, {"p2", "back_btn right_btn "}, {"p4", "left_btn "}, {"p10", "back_btn "}};
  for (const auto& [view, expected] : shown) {
    player->go_to(view);
    std::string buttons;
    for (const std::string name : {"back_btn", "left_btn", "right_btn", "closebtn"}) {
      if (player->find(name).visible) buttons += name + " ";
    }
    EXPECT_EQ(buttons, expected) << view;
    // The views follow each other on the timeline from frame 17: p1 is at 17 and p10 at 26.
    EXPECT_EQ(game->frame(), 16 + view_number(view));
  }
}

TEST_F(Play, PauseStopsTheClockAndTheMusicAndCoversEverything) {
  stage.advance(61'000);
  player->tap("pauseBtn");
  stage.advance(60'000);
  // Of the 121 seconds that passed, the 60 under the pause do not count, which leaves 01:01.
  EXPECT_EQ(text_of(player->find("time_txt")), "01:01");
  EXPECT_EQ(device.music, "");
  for (const char* covered : {"mute", "mv1", "walkthrough", "pauseBtn"}) {
    EXPECT_THROW(player->tap(covered), std::runtime_error) << covered;
  }
  player->tap("pauseMc/btn");
  EXPECT_EQ(device.music, "music-nocturne");

  // Resuming must not bring back music that was muted before the pause.
  player->tap("mute");
  player->tap("pauseBtn");
  player->tap("pauseMc/btn");
  EXPECT_EQ(device.music, "");
  EXPECT_EQ(player->find("mute").frame(), 2);
}

TEST_F(Play, TheWalkthroughCoversTheViewAndScrollsToItsLastStep) {
  player->tap("zoom1");  // A room with an arrow beside the panel.
  player->tap("walkthrough");
  player->wait(600);
  EXPECT_THROW(player->tap("right_btn"), std::runtime_error);
  stage.pointer_down(player->find("walk/thumb").bounds().centre());
  // The release is far below the panel, so the scroll must stop where the bottom of the content
  // meets the bottom of the window.
  stage.pointer_up({600, 470});
  const Clip& content = player->find("walk/content");
  EXPECT_DOUBLE_EQ(content.y + content.area->height, player->find("walk/window").bounds().bottom());
  EXPECT_FALSE(content.children().back()->children().empty());
  player->tap("walk/closeBtn");
  player->wait(600);
  EXPECT_LE(player->find("walk/window").bounds().right(), 0);
  EXPECT_NO_THROW(player->tap("right_btn"));
}

TEST_F(Play, EveryKindOfExitEndsTheGameOnTime) {
  // Frames of the door, frames of the final view, and waits.
  const std::pair<std::vector<Edit>, double> exits[] = {{kExitA, 89 / .03 + 1500},
                                                        {kExitB, (19 + 91) / .03 + 1500},
                                                        {{}, 1000 + (43 + 91) / .03 + 1500},
                                                        {kExitD, 90 / .03 + 1500}};
  // At .03 frames a millisecond, 30 a second, the second exit takes 110 / .03 + 1500, about 5167
  // ms. The game must still run 40 ms before that and be over 5 ms after it.
  for (const auto& [edits, milliseconds] : exits) {
    begin(edits);
    play_up_to("p14");
    player->drop_on_target("key1");
    stage.advance(milliseconds - 40);
    EXPECT_NE(game->label(), "gover") << milliseconds;
    stage.advance(45);
    EXPECT_EQ(game->label(), "gover") << milliseconds;
  }
}

TEST_F(Play, TheDoorsWaitCannotBeWalkedAwayFrom) {
  play_up_to("p14");
  player->drop_on_target("key1");
  // The exit waits 1000 ms before it moves to p17. The tap comes halfway through, and the second
  // wait brings the total to 1020.
  player->wait(500);
  EXPECT_THROW(player->tap("back_btn"), std::runtime_error);
  player->wait(520);
  EXPECT_EQ(game->label(), "p17");
  EXPECT_EQ(game->input, Input::on);
}

TEST_F(Play, LeavingAndReturningAfterTheLastAnimationEndsTheGameOnce) {
  begin(kExitD);
  play_up_to("p14");
  player->drop_on_target("key1");
  // The 90 frames of this exit take 3000 ms, so the walk away and back falls in the 1500 ms before
  // the game ends.
  player->wait(3000);
  for (const char* way : {"back_btn", "mv10", "back_btn"}) player->tap(way);
  player->wait(1520);
  ASSERT_EQ(game->label(), "gover");
  player->tap("playAgain");
  // An ending scheduled twice would go off in this time and take the new game away from its start.
  player->wait(5000);
  EXPECT_EQ(game->label(), "start");
}

TEST_F(Play, TheScoreFollowsTheTimeAndPlayingAgainStartsAfresh) {
  stage.advance(3'000'000);
  player->tap("mute");
  player->win();
  // Winning takes time too, so the score is worked out from the clock. At 3000 seconds it would be
  // 600000 / 3000 = 200, and the margin of 1 allows for rounding.
  const int seconds = int(stage.now() / 1000);
  EXPECT_NEAR(std::stoi(text_of(player->find("score_txt"))), 600'000 / seconds, 1);

  player->tap("playAgain");
  player->begin();
  EXPECT_EQ(text_of(player->find("time_txt")), "00:00");
  // The mute tapped in the first game does not carry over.
  EXPECT_EQ(device.music, "music-nocturne");
  EXPECT_FALSE(flag("check1"));
  player->win();
  player->tap("finishbtn");
  EXPECT_EQ(game->label(), "end");
}

}  // namespace
}  // namespace latchkey::engine
