/*
 * Checks how the shell loads a level, watches it and lets it go. The fake library notes loads and
 * unloads, and tests end a level by sending its clip to "end" or leave it through the menu.
 * Whichever way a level goes, its clip must be gone afterwards, but only reaching the end counts
 * as completing it.
 */
#include "tests/shell/shell_fixture.h"

namespace latchkey::shell {
namespace {

using Hosting = ShellTest;

TEST_F(Hosting, ALevelThatReachesItsEndIsCompletedAndUnloaded) {
  start_in_level(2);
  EXPECT_FALSE(finger.sees("LoaderAnim"));
  EXPECT_TRUE(finger.reaches("mc/gameMc"));
  device.sound().play_music("music", "tide");
  view("end");
  EXPECT_EQ(screen(), "level");
  EXPECT_FALSE(finger.find("gameMc"));
  // The library hears of it as the level goes, and again once its memory is free to give back.
  EXPECT_THAT(library.unloads, ElementsAre(false, true));
  EXPECT_EQ(device.music, "");
  EXPECT_EQ(saved()["levelCompletedPoints_2"], true);
  // Completing a level also unlocks its walkthrough, though none was bought.
  EXPECT_EQ(saved()["Walkthrough_2"], true);
}

TEST_F(Hosting, LeavingEarlyCompletesNothing) {
  for (const auto& [button, label] : {std::pair{"levelSelect", "level"}, {"menubt", "mainpage"}}) {
    start_in_level(1);
    finger.tap("Menu_bt");
    // The open menu must keep presses from the level, and it must open again after being closed.
    EXPECT_FALSE(finger.reaches("gameMc"));
    finger.tap("closebt");
    finger.tap("Menu_bt");
    finger.tap(button);
    EXPECT_EQ(screen(), label);
    EXPECT_FALSE(finger.find("gameMc"));
    EXPECT_EQ(saved()["levelCompletedPoints_1"], false);
  }
}

TEST_F(Hosting, LeavingCancelsALoad) {
  start_at_level_select();
  // A plain tap instead of `enter`, which would let two frames pass and so give the module time to
  // load.
  finger.tap("S1");
  finger.tap("Menu_bt");
  finger.tap("levelSelect");
  stage.advance(1000);
  EXPECT_THAT(library.loaded, IsEmpty());
}

TEST_F(Hosting, ABrokenModuleIsTracedAndCanBeLeft) {
  library.broken = true;
  start_in_level(1);
  EXPECT_THAT(device.traces, ElementsAre("In IO ErrorEvent Handler", "level-1 is broken"));
  // The loader stays since no level replaced it, and the menu must still lead out.
  EXPECT_TRUE(finger.sees("LoaderAnim"));
  EXPECT_FALSE(finger.sees("hint_mc"));
  finger.tap("Menu_bt");
  finger.tap("levelSelect");
  EXPECT_EQ(screen(), "level");
}

TEST_F(Hosting, DeactivationStopsTheSound) {
  start_in_level(1);
  device.sound().play_music("music", "tide");
  stage.deactivate();
  EXPECT_EQ(device.music, "");
}

TEST_F(Hosting, TheBarLeavesTheRestOfTheStageToTheLevel) {
  start_in_level(1);
  view("p1");
  const Rect allowed{0, 0, 236, 50};
  // The union equals the allowed area only if the bar lies wholly inside it; a bar reaching down
  // to 51 would make the union 51 high.
  EXPECT_EQ(finger.get("optionbt").bounds().united(allowed), allowed);
}

}  // namespace
}  // namespace latchkey::shell
