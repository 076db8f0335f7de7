/*
 * Plays the whole game on a windowless device, through taps, the back key and simulated time. Each
 * Visit starts a game and waits until the title page is there; the tests then find clips by their
 * names in the tree, so renaming a clip can break them. The waits, in milliseconds, decide how far
 * a video or a banner has got.
 */
#include "app/game.h"

#include <gmock/gmock.h>

#include "platform/folders.h"
#include "platform/windowless_device.h"
#include "tests/support/pointer.h"
#include "tests/support/scratch_folder.h"

namespace latchkey::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// One run of the real game, from its start to the title page.
struct Visit {
  explicit Visit(Settings settings = {}, std::optional<std::filesystem::path> data = {})
      : device(std::move(settings), std::move(data)) {
    // Lets the intro run out; before that, there is no play button to tap.
    wait(4000);
  }

  void wait(double milliseconds) { game.stage().advance(milliseconds); }
  void tap(std::string_view path, double then_wait = 100) {
    finger.tap(path);
    wait(then_wait);
  }
  // Level 3 is the first with a price, 50, and a new player has 10 coins, so the tap on it offers
  // ways to earn instead of entering.
  void open_earn_panel() {
    tap("play_btnm");
    tap("S3");
  }
  std::string coins() const { return finger.text("totmc/totalcoins"); }

  // The order of these members matters: the game is built on the device, and the finger on the
  // game's stage.
  platform::WindowlessDevice device;
  Game game{device};
  testing::Pointer finger{game.stage()};
};

TEST(Game, FourVideosBuyALevelThatIsStillThereAfterARestart) {
  const testing::ScratchFolder data;
  {
    // This run has a block of its own, so it has ended before the second one opens the same
    // folder.
    Visit first({}, data.path());
    first.open_earn_panel();
    // The first 10 coins and four rewards of 10 make exactly the price of level 3.
    for (int video = 0; video < 4; ++video) first.tap("reward_btn", 5100);
    EXPECT_EQ(first.coins(), "50");
    first.tap("purchasepanel/close_bt");
    // This one tap both buys the level and enters it, which is why the second run starts with 0
    // coins.
    first.tap("S3");
    EXPECT_TRUE(first.finger.sees("gameMc"));
  }
  Visit second({}, data.path());
  second.tap("play_btnm");
  EXPECT_EQ(second.coins(), "0");
  // With no coins left the level couldn't be bought again, so getting in shows that the purchase
  // was stored.
  second.tap("S3");
  EXPECT_TRUE(second.finger.sees("gameMc"));
}

TEST(Game, AVideoHoldsTheScreenAndPaysOnceAtItsEnd) {
  Visit run;
  run.open_earn_panel();
  // Just short of the video's end: nothing is paid yet, and the panel behind can't be reached.
  run.tap("reward_btn", 4900);
  EXPECT_EQ(run.coins(), "10");
  EXPECT_FALSE(run.finger.reaches("purchasepanel"));
  // Long enough for a second payment to show, if there were one; the balance must stop at 10 + 10
  // = 20.
  run.wait(20'000);
  EXPECT_EQ(run.coins(), "20");
  EXPECT_TRUE(run.finger.reaches("reward_btn"));
}

TEST(Game, AVideoThatIsClosedEarlyPaysNothing) {
  Visit run;
  run.open_earn_panel();
  run.tap("reward_btn", 4900);
  // The video is closed once by its button and once by the back key. Each time the wait goes on
  // past its normal end, so a payment that came late would be noticed.
  run.tap("rewarded_video/close", 10'000);
  run.tap("reward_btn", 4900);
  run.game.stage().back_key();
  run.wait(10'000);
  EXPECT_FALSE(run.finger.sees("rewarded_video"));
  EXPECT_EQ(run.coins(), "10");
}

TEST(Game, WithoutSettingsNothingElseIsAdvertised) {
  Visit run;
  // Goes past the minute after which a banner would appear; the back key then brings up the exit
  // dialog, where the other two would show.
  run.tap("play_btnm", 61'000);
  run.game.stage().back_key();
  run.wait(100);
  for (const char* name : {"banner", "interstitial", "ratee"}) EXPECT_FALSE(run.finger.sees(name));
}

TEST(Game, TheBannerComesAfterAMinuteAndCardsDoNotPileUp) {
  Visit run({.banner_unit = "a", .interstitial_unit = "b"});
  // With the 4 seconds of the intro, 59 have passed, one short of the banner's minute. Play's card
  // is still up and keeps the tiles out of reach.
  run.tap("play_btnm", 55'000);
  EXPECT_FALSE(run.finger.sees("banner"));
  EXPECT_FALSE(run.finger.reaches("S1"));
  // The first back press closes Play's card, the second opens the exit dialog with a card of its
  // own, and the third closes that card.
  for (int minute = 0; minute < 3; ++minute) {
    run.game.stage().back_key();
    run.wait(60'000);
    EXPECT_EQ(run.finger.get("banner").bounds(), (Rect{480, 0, 320, 50}));
    // The banner must be its parent's only child after every minute, so a renewed one can't be
    // stacked on the last.
    EXPECT_EQ(run.finger.get("banner").parent()->children().size(), 1u);
  }
  // Play's card, closed by the first press; the exit dialog's, by the third.
  EXPECT_FALSE(run.finger.sees("interstitial"));
  EXPECT_TRUE(run.finger.reaches("no_btn"));
}

TEST(Game, WhileAnAdvertShowsTheBackKeyClosesItAndNothingBehindItSeesTheKey) {
  Visit run({.interstitial_unit = "b"});
  run.tap("play_btnm");
  // The first pass closes Play's card, finds no dialog behind it, and presses back again to open
  // the dialog under a new card. The second pass closes that card and must find the dialog still
  // there.
  for (const bool exit_dialog : {false, true}) {
    EXPECT_TRUE(run.finger.sees("interstitial"));
    run.game.stage().back_key();
    run.wait(100);
    EXPECT_FALSE(run.finger.sees("interstitial"));
    EXPECT_EQ(run.finger.reaches("no_btn"), exit_dialog);
    if (!exit_dialog) run.game.stage().back_key();
    run.wait(100);
  }

  run.tap("no_btn");
  run.tap("S3");
  // Two seconds is well within the video, so the back key has to close the video alone, with no
  // dialog, no card and no coins.
  run.tap("reward_btn", 2000);
  run.game.stage().back_key();
  run.wait(10'000);
  EXPECT_FALSE(run.finger.sees("rewarded_video"));
  EXPECT_FALSE(run.finger.sees("interstitial"));
  EXPECT_FALSE(run.finger.reaches("no_btn"));
  EXPECT_TRUE(run.finger.reaches("reward_btn"));
  EXPECT_EQ(run.coins(), "10");
}

TEST(Game, OnlyRateOpensTheStorePage) {
  Visit run({.store_identifier = "https://store.test/latchkey"});
  run.game.stage().back_key();
  for (const std::string answer : {"close", "decline", "later", "rate"}) {
    // Checked at the start of a pass, and so about the answer given in the pass before; "rate"
    // comes last and is checked after the loop.
    EXPECT_THAT(run.device.take_record().opened, IsEmpty());
    run.tap("ratee");
    run.tap("rating_dialog/" + answer);
  }
  EXPECT_THAT(run.device.take_record().opened, ElementsAre("https://store.test/latchkey"));
  EXPECT_FALSE(run.finger.sees("rating_dialog"));
}

TEST(LevelLibrary, HasATitleForEveryLevelAndRefusesOtherModules) {
  platform::WindowlessDevice device;
  LevelLibrary library(platform::share_folder(), device);
  for (int n = 1; n <= kLevelCount; ++n) EXPECT_NE(library.cover(module_name(n)).title, "") << n;
  Stage stage;
  // One past the thirty levels, so loading it must throw.
  EXPECT_THROW(library.load("level-31", stage), std::runtime_error);
}

}  // namespace
}  // namespace latchkey::app
