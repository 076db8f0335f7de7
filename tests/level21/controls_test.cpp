/*
 * Drives the level's controls through the player helper and compares what a user would see and
 * reach with the item list, the saved flags and the sounds. Most tests share the Level21 fixture,
 * which has already begun a new game in `main1`; the two plain TESTs build a Level or a Play
 * themselves. Simulated time moves through calls such as `wait` and `settle`, so the order of taps
 * and waits is part of what each test checks.
 */
#include "level21/level.h"
#include "tests/level21/play.h"

namespace latchkey::level21 {
namespace {

using ::testing::ElementsAre;

TEST_F(Level21, AnItemIsTakenInItsCloseUpAndSavedWhenItLands) {
  EXPECT_TRUE(player.sees("pt1"));
  EXPECT_FALSE(player.reaches("pt1"));
  // From the room `pt1` can be seen but not touched; the close-up has to be opened first.
  player.tap("zoom3");
  player.tap("pt1");
  player.wait(490);
  EXPECT_FALSE(saved("weight_taken"));
  // With 490 ms waited the flying picture is within a pixel of the slot's height, yet the flag is
  // still unset. 20 ms more and it has landed and been saved, so the save belongs to the landing
  // and not to the tap.
  EXPECT_NEAR(player.get("tweenMc").y, player.get("i1").bounds().centre().y, 1);
  player.wait(20);
  EXPECT_TRUE(saved("weight_taken"));
  // Input stays blocked a little beyond the landing, which is why the way back is tried again
  // after another 200 ms.
  EXPECT_FALSE(player.reaches("downbtn"));
  player.wait(200);
  player.tap("downbtn");
  EXPECT_FALSE(player.sees("pt1"));
}

TEST_F(Level21, ADropThatNoRuleTakesOnlySendsTheSlotHome) {
  take("weight");
  take("pin");
  player.go_to("zoom2");
  const Rect home = player.get("i2").bounds();
  player.press("i2");
  EXPECT_EQ(player.text("txtObject"), "Pin");
  player.release();
  // Two misses of different kinds: a pin let go on the weight's target, then a slot dragged to a
  // bare point. Neither may change the list, the slot's position or the cleared name text.
  player.drop("pin", "whit");
  player.drag(player.get("i1"), {600, 420});
  EXPECT_THAT(items(), ElementsAre(1, 3));
  EXPECT_EQ(player.get("i2").bounds(), home);
  EXPECT_EQ(player.text("txtObject"), "");
}

TEST_F(Level21, AnOpenItemKeepsItsSlotThroughACompactionAndGoesWhenUsedUp) {
  // Slots fill in the order of taking: knife (5) in i1, book (9) in i2, gift box (6) in i3.
  for (const char* item : {"knife", "book", "gift"}) take(item);
  player.tap("i3");
  player.tap("i2");
  EXPECT_EQ(player.view(), "iner1") << "one item is not opened from the view of another";
  player.drop("knife", "khit");
  player.settle();
  // Using up the knife moves the book to i1 and the open gift box to i2. That slot stays hidden
  // because its item is being looked at.
  EXPECT_FALSE(player.sees("i2"));
  player.tap("closeBtn");
  EXPECT_EQ(player.view(), "zoom10");

  // The gift box is now opened from i2. Taking sticker 23 out of it uses it up, so closing leaves
  // book and sticker, with the sticker in i2.
  player.tap("i2");
  player.tap("pt23");
  player.settle();
  player.tap("closeBtn");
  EXPECT_THAT(items(), ElementsAre(9, 23));
  EXPECT_TRUE(player.reaches("i2"));
}

TEST_F(Level21, PauseStopsTheClockAndResumeTurnsTheMusicOn) {
  EXPECT_EQ(player.text("timeText"), "0:0");
  player.wait(1000);
  player.tap("btnMute");
  // The first turn starts muted and the second with music playing; resuming has to end with music
  // in both. The two pauses of 5000 ms add nothing to the one second counted before.
  for (int turn = 0; turn < 2; ++turn) {
    player.tap("pausebut");
    player.wait(5000);
    EXPECT_EQ(device.music, "");
    EXPECT_FALSE(player.reaches("zoom1"));
    player.tap("pauseMc/MC");
    EXPECT_EQ(device.music, "music-lotus");
  }
  EXPECT_EQ(player.text("timeText"), "00:01");
  EXPECT_EQ(player.get("btnMute").frame(), 1);
}

TEST_F(Level21, TheEffectsSwitchSilencesTheMusicToo) {
  player.wait(200);
  player.tap("main2");
  player.tap("effectsoundbtn");
  player.tap("main1");
  EXPECT_THAT(device.sounds, ElementsAre("soundBg", "arrowsnd"));
  EXPECT_EQ(device.music, "");
  // The mute button keeps frame 1, the frame it also shows while music plays, although the music
  // is now silent. Hence two taps are needed to hear it again.
  EXPECT_EQ(player.get("btnMute").frame(), 1);
  player.tap("btnMute");
  player.tap("btnMute");
  EXPECT_EQ(device.music, "music-lotus");
}

TEST(Level21Items, AreNamedWordForWordAsTheNameTextShowsThem) {
  const Level level(LATCHKEY_SHARE "/art", LATCHKEY_SHARE "/levels/level21");
  const std::string names[] = {"Weight",     "Sticker",  "Pin",      "Sticker",     "Knife",
                               "Gift Box",   "Sticker",  "Key",      "Book",        "Alphabet",
                               "Clue Paper", "Alphabet", "Alphabet", "Thermometer", "Alphabet",
                               "Coin",       "Box",      "Coin",     "Coin",        "Coin",
                               "Coin",       "key",      "Sticker",  "Cigarette",   "Coin"};
  // Items are numbered from 1 and the array from 0. Case matters: item 8 is "Key" but item 22 is
  // "key".
  for (int number = 1; number <= int(std::size(names)); ++number) {
    EXPECT_EQ(level.name_of(level.rules().item(number)), names[number - 1]) << number;
  }
}

TEST(Level21Links, AreShownOnlyWithAnAddressAndCarryTheirQueries) {
  EXPECT_FALSE(Play().player.find("mbut"));
  // With `key_hitted2` already saved, a tap on `main3` and a wait lead to the screen with the
  // share buttons, without playing the level.
  Play play({{"saved", "saved"}, {"key_hitted2", true}},
            {.developer_page = "https://a.test/more",
             .share_pages = {{"sharer", "https://b.test"}, {"second", "https://c.test"}},
             .game_address = "https://a.test/?x",
             .game_name = "Tea & Keys"});
  play.player.wait(1500);
  play.player.tap("mbut");
  play.player.begin();
  play.player.tap("main3");
  play.player.wait(2500);
  play.player.tap("Symbol24_172");
  play.player.tap("Symbol26copy_178");
  // Two share pages are configured, so the third button must not exist.
  EXPECT_FALSE(play.player.find("Symbol25_175"));
  // The pages take different queries: the first gets the address percent-encoded and "Tea & Keys"
  // as "Tea+%26+Keys", the second gets the address as it stands.
  EXPECT_THAT(play.device.opened,
              ElementsAre("https://a.test/more",
                          "https://b.test?u=https%3A%2F%2Fa.test%2F%3Fx&t=Tea+%26+Keys",
                          "https://c.test?url=https://a.test/?x"));
}

}  // namespace
}  // namespace latchkey::level21
