/*
 * Checks the way from the intro to the title page, and what the player meets there: the network
 * gate, links, the quit question and the rating prompt. The intro runs on stage time, while
 * network reports come straight from the test. Both must be satisfied before the title page shows,
 * and the gate holds the shell at frame 1 until then.
 */
#include "tests/shell/shell_fixture.h"

namespace latchkey::shell {
namespace {

using StartUp = ShellTest;

TEST_F(StartUp, TheIntroLeadsToTheTitlePageAtItsFrame111) {
  start();
  stage.advance(3650);
  EXPECT_EQ(finger.get("Symbol6copy2_1").frame(), 110);
  // This takes the time to 3,684 ms, past the intro's last step, which also removes its clip.
  stage.advance(kFrame);
  EXPECT_EQ(screen(), "mainpage");
  EXPECT_FALSE(finger.find("Symbol6copy2_1"));
  EXPECT_THAT(library.covers_asked, IsEmpty());
}

TEST_F(StartUp, TheGateHoldsWhileOfflineAndOpensWhenTheNetworkIsBack) {
  start();
  network.report(true);
  EXPECT_EQ(shell->frame(), 1) << "a report must not cut the intro short";
  network.report(false);
  // Three times the intro's length has passed, so only the missing network can be holding the
  // shell.
  stage.advance(3 * kIntro);
  EXPECT_EQ(shell->frame(), 1);
  EXPECT_TRUE(finger.sees("netcheck"));

  network.change();
  // A change of network must not leave a second monitor running beside the first, or reports would
  // arrive twice.
  EXPECT_EQ(network.monitors_running(), 1);
  network.report(true);
  // The stage was not advanced: the report itself opens the gate.
  EXPECT_EQ(screen(), "mainpage");
  EXPECT_FALSE(finger.sees("netcheck"));
  EXPECT_THAT(device.traces, ElementsAre("Status change. Current status: true",
                                         "Status change. Current status: false", "network change",
                                         "Status change. Current status: true"));
}

TEST_F(StartUp, PastTheGateTheNoticeStopsNothing) {
  start_at_level_select();
  network.report(false);
  // Entering taps a tile, which throws if the notice is in the way.
  enter(2);
  EXPECT_TRUE(finger.sees("netcheck"));
  network.report(true);
  EXPECT_EQ(screen(), "game");
}

TEST_F(StartUp, ALinkShowsOnlyIfItHasAnAddress) {
  start_at_title();
  EXPECT_FALSE(finger.sees("more_btn"));
  EXPECT_FALSE(finger.sees("Symbol26copy2_66"));

  device.configured.developer_page = "https://maker.example";
  device.configured.store_tiles = {"https://one.example", "", "https://three.example"};
  // A new run, this time with addresses in the settings. The empty second one must hide its own
  // tile without shifting the third.
  start_at_title();
  finger.press("more_btn");
  // Links open on release, not on press.
  EXPECT_THAT(device.opened, IsEmpty());
  finger.release();
  finger.tap("Symbol26copy2_66");
  EXPECT_FALSE(finger.sees("Symbol22copy2_28"));
  finger.tap("Symbol22copy_26");
  finger.tap("Symbol22_24");
  EXPECT_THAT(device.opened,
              ElementsAre("https://maker.example", "https://three.example", "https://one.example"));
  finger.tap("moregamespanel/close_bt");
  EXPECT_TRUE(finger.reaches("play_btnm"));
}

TEST_F(StartUp, TheBackKeyAsksBeforeQuittingEvenAtTheGate) {
  start();
  network.report(false);
  stage.advance(kIntro);
  stage.back_key();
  EXPECT_EQ(finger.get("gamesClose_mc").position(), (Point{400, 216}));
  // The rating service is unavailable by default, so the question comes without its rating button.
  EXPECT_FALSE(finger.sees("ratee"));
  finger.tap("no_btn");
  EXPECT_FALSE(finger.sees("gamesClose_mc"));
  EXPECT_FALSE(device.has_quit);
  stage.back_key();
  finger.tap("yes_btn");
  EXPECT_TRUE(device.has_quit);
}

TEST_F(StartUp, TheRatingPromptShowsOnRequestAndItsFaultsAreOnlyTraced) {
  rating.available = true;
  start_at_title();
  // No identifier is configured, so the fake's set-up throws. The start must survive that, and the
  // prompt must still work later.
  EXPECT_THAT(device.traces, ElementsAre("ERROR::no identifier"));
  stage.back_key();
  EXPECT_EQ(rating.dialogs, 0);
  finger.tap("ratee");
  EXPECT_EQ(rating.dialogs, 1);
}

}  // namespace
}  // namespace latchkey::shell
