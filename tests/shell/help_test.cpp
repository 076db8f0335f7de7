/*
 * Checks the two kinds of help that coins buy: hint cards inside a level and walkthroughs at a web
 * address. The fake level has cards for "p1", "p3" and "start", in that order, and a test moves it
 * between those views by label. Purchases are checked both on screen and in the writes that
 * reached the store.
 */
#include "tests/shell/shell_fixture.h"

namespace latchkey::shell {
namespace {

using Hints = ShellTest;

TEST_F(Hints, TheButtonShowsOnViewsWithACardAndIsDeadOnTheStartScreen) {
  start_in_level(1);
  // The start view has a card too, so the button is there to tap, but no offer may open.
  finger.tap("hint_mc");
  EXPECT_FALSE(finger.sees("hintbox"));
  view("p2");
  EXPECT_FALSE(finger.sees("hint_mc"));
  view("p3");
  EXPECT_TRUE(finger.sees("hint_mc"));
  EXPECT_FALSE(finger.find("card-p3")) << "a card is drawn only when it is shown";
}

TEST_F(Hints, ACardIsBoughtForGoodButForOneViewOfOneLevel) {
  start_in_level(1);
  view("p3");
  finger.tap("hint_mc");
  finger.tap("hintbox/opt/btnok");
  EXPECT_TRUE(finger.sees("hintboxpanel/ss/card-p3"));
  EXPECT_EQ(coins(), "0");
  // Card "p3" is second in the module's list and slot 0 of a level's marks holds an empty string,
  // so its mark is in slot 2. The price takes all of a new player's ten coins.
  expect_saved_together(0, "/hintarr/1/2", 1);
  finger.tap("hintboxpanel/close_bt");
  EXPECT_TRUE(finger.reaches("gameMc"));

  for (const auto& [level, label, bought] :
       {std::tuple{1, "p3", true}, {1, "p1", false}, {2, "p3", false}}) {
    // A new run on the same store with no coins left: the bought card opens at once, while the
    // same level's other card and the same view of level 2 are still only offered.
    start_in_level(level);
    view(label);
    finger.tap("hint_mc");
    EXPECT_EQ(finger.sees("hintboxpanel"), bought) << level << label;
    EXPECT_EQ(finger.sees("hintbox"), !bought) << level << label;
  }
}

TEST_F(Hints, ThePlayerGetsTheCardThatWasOfferedThoughTheViewChanges) {
  start_in_level(1);
  view("p1");
  finger.tap("hint_mc");
  view("p3");
  finger.tap("btnok");
  stage.advance(kFrame);
  // Slot 1 is the card of "p1", where the offer was made. Going by the present view would have
  // saved the mark in slot 2.
  EXPECT_EQ(saved()["hintarr"][1], nlohmann::json({"", 1}));
  EXPECT_TRUE(finger.sees("card-p1"));
  EXPECT_EQ(finger.get("ss").label(), "p1");
}

TEST_F(Hints, TooFewCoinsLeadToEarningThem) {
  store.values = {{"coinPoint", 9}};
  start_in_level(1);
  view("p1");
  finger.tap("hint_mc");
  EXPECT_FALSE(finger.sees("btnok"));
  finger.tap("hintbox/btnearn");
  finger.tap("reward_btn");
  adverts.made.back().events.rewarded("coins", 1);
  finger.tap("purchasepanel/close_bt");
  finger.tap("hint_mc");
  // The 9 coins and the reward of 10 make 19, enough for the button that was hidden before.
  EXPECT_EQ(finger.text("hintbox/totalcoins"), "19");
  EXPECT_TRUE(finger.reaches("hintbox/btnok"));
}

class Walkthroughs : public ShellTest {
 protected:
  static constexpr char kAddress[] = "https://guide.example/2";

  // Only level 2 gets an address, and it is in the settings before a test starts its first run.
  Walkthroughs() { device.configured.walkthroughs[2] = kAddress; }

  void ask() {
    finger.tap("Menu_bt");
    finger.tap("Symbol22_195");
  }
};

TEST_F(Walkthroughs, OneIsPaidForOnce) {
  store.values = {{"coinPoint", 40}};
  start_in_level(2);
  ask();
  EXPECT_THAT(device.opened, IsEmpty());
  finger.tap("walkpanel/btnok");
  expect_saved_together(0, "/Walkthrough_2", true);
  EXPECT_EQ(saved()["levelCompletedPoints_2"], false);
  ask();
  EXPECT_FALSE(finger.sees("walkpanel"));
  // The address opens once for the purchase and once for the second request, which asks for no
  // coins.
  EXPECT_THAT(device.opened, ElementsAre(kAddress, kAddress));
}

TEST_F(Walkthroughs, OneThatIsTooDearIsFreeOnceTheLevelIsCompleted) {
  store.values = {{"coinPoint", 39}};
  start_in_level(2);
  ask();
  EXPECT_TRUE(finger.reaches("walkpanel/btnearn"));
  finger.tap("walkpanel/close_bt");
  // Reaching "end" completes the level, so the walkthrough opens with 39 coins, one short of the
  // price, and costs nothing.
  view("end");
  enter(2);
  ask();
  EXPECT_THAT(device.opened, ElementsAre(kAddress));
  EXPECT_EQ(coins(), "39");
}

TEST_F(Walkthroughs, NoneIsSoldWithoutAnAddress) {
  // With the full price in hand, only the lack of an address can hide the button.
  store.values = {{"coinPoint", 40}};
  start_in_level(1);
  finger.tap("Menu_bt");
  EXPECT_FALSE(finger.sees("Symbol22_195"));
}

}  // namespace
}  // namespace latchkey::shell
