/*
 * Checks how coins are earned and when adverts come, by tapping through the shell on fakes. Time
 * moves only when a test advances the stage, and an advert loads, fails or pays only when a test
 * fires its events. A tap throws if its clip cannot be reached, so the taps are checks too.
 */
#include "tests/shell/shell_fixture.h"

namespace latchkey::shell {
namespace {

using Earning = ShellTest;

TEST_F(Earning, ASpinPaysOnceAndCannotBeInterrupted) {
  start_at_level_select();
  finger.tap("earn_bt");
  finger.tap("mc1");
  finger.tap("spinbt");
  stage.advance(5 * kFrame);
  // Five frames in, the spin has not paid yet. This second press and the close button must change
  // nothing, or the ten coins would come twice or not at all.
  finger.tap("spinbt");
  finger.tap("spinPanel/close_bt");
  EXPECT_EQ(coins(), "10");
  stage.advance(4 * kFrame);
  expect_saved_together(20, "/giftDay", device.day);

  finger.tap("spinbt");
  stage.advance(2000);
  finger.tap("spinPanel/close_bt");
  EXPECT_EQ(finger.text("purchasepanel/totalcoins"), "20");
  EXPECT_EQ(finger.get("mc1").frame(), 2);
  finger.tap("mc1");
  finger.tap("giftnotget/close_bt");
  EXPECT_FALSE(finger.sees("spinPanel"));
}

TEST_F(Earning, TheSpinGoesByTheDayOfTheMonthAtTheStartOfTheRun) {
  store.values = {{"giftDay", 5}, {"isTwitterAvaiable", true}};
  for (const auto& [day, available] : {std::pair{5, false}, {6, true}, {4, true}}) {
    device.day = day;
    start_at_level_select();
    // Moving the day after the start catches a day that is read at the tap: 5 would have become 6
    // and offered a spin, and 4 would have become 5, the stored giftDay. Row 4 also shows that an
    // earlier day counts as a new one.
    ++device.day;
    finger.tap("earn_bt");
    finger.tap("mc1");
    EXPECT_EQ(finger.sees("spinPanel"), available) << day;
  }
  EXPECT_EQ(finger.get("mc10").frame(), 2);
  EXPECT_EQ(finger.get("mc11").frame(), 1);
}

TEST_F(Earning, OnlyTheLatestVideoShowsAndOnlyItsRewardPays) {
  start_at_level_select();
  finger.tap("earn_bt");
  finger.tap("reward_btn");
  finger.tap("reward_btn");
  for (auto& video : adverts.made) video.finish_loading();
  // The first advert was let go for the second, which emptied its events, so its loading reaches
  // nobody.
  EXPECT_EQ(adverts.made.front().shows, 0);
  EXPECT_EQ(adverts.made.back().shows, 1);
  adverts.made.back().events.closed();
  EXPECT_EQ(coins(), "10");

  finger.tap("reward_btn");
  finger.tap("purchasepanel/close_bt");
  enter(1);
  // The event's kind and amount do not count: 10 coins become 20, not 109, even with the panel
  // closed and a level entered.
  adverts.made.back().events.rewarded("gold", 99);
  EXPECT_EQ(coins(), "20");
  EXPECT_EQ(saved()["coinPoint"], 20);
}

TEST_F(Earning, AVideoThatFailsOrIsNotSupportedIsTraced) {
  start_at_level_select();
  finger.tap("earn_bt");
  finger.tap("reward_btn");
  adverts.made.back().events.failed(3);
  adverts.supported.clear();
  finger.tap("reward_btn");
  // No advert finishes loading here, so "success" does not stand for a loaded video.
  EXPECT_THAT(device.traces, ElementsAre("rewardedVideo_load", "success", "Error3",
                                         "rewardedVideo_load", "Rewarded Video Ads NOT SUPPORTED"));
}

using Advertising = ShellTest;

TEST_F(Advertising, TheBannerComesEveryMinute) {
  adverts.supported = {Advert::Kind::banner};
  start();
  stage.advance(59'999);
  EXPECT_EQ(adverts.made.back().shows, 0);
  stage.advance(60'001);
  EXPECT_EQ(adverts.made.back().shows, 2);
}

TEST_F(Advertising, InterstitialsComeAtPlayAtLevelSelectAndAtTheBackKey) {
  adverts.supported = {Advert::Kind::interstitial};
  start_in_level(1);
  EXPECT_EQ(adverts.made.size(), 1);
  finger.tap("Menu_bt");
  finger.tap("levelSelect");
  EXPECT_EQ(adverts.made.size(), 2);
  enter(1);
  finger.tap("Menu_bt");
  finger.tap("menubt");
  EXPECT_EQ(adverts.made.size(), 2);
  stage.back_key();
  // Going back to the title page asked for no advert, so the third trace belongs to the back key.
  EXPECT_THAT(device.traces, ElementsAre("inter", "inter", "inter"));
  for (auto& advert : adverts.made) {
    advert.finish_loading();
    EXPECT_EQ(advert.shows, 1);
  }
}

}  // namespace
}  // namespace latchkey::shell
