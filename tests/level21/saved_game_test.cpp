/*
 * Covers what the level writes to its store, when it is written out, and which saved games it
 * accepts again. Most of the restoring tests start from `sound_game`, a consistent save, and
 * change single keys of it, so that a refusal can be put down to that change. The fixture tests
 * instead begin with an empty store and watch it fill.
 */
#include "tests/level21/play.h"

namespace latchkey::level21 {
namespace {

using ::testing::ElementsAre;

// A saved slot ends with a name made from the item's number, not from its place in the bar:
// `slot(6)` gives [true, true, 6, "i6"], also when it is stored under `inven2`.
json slot(int item) { return {true, true, item, "i" + std::to_string(item)}; }

/// A game in which the weight and the gift box have been picked up.
json sound_game(const json& changes = json::object()) {
  json game = {{"saved", "saved"},     {"labelname", "zoom2"}, {"timeCount", 75},
               {"weight_taken", true}, {"gift_taken", true},   {"inven1", slot(1)},
               {"inven2", slot(6)}};
  // Replaces whole top-level keys, so a change to `inven1` overwrites that slot completely.
  game.update(changes);
  return game;
}

TEST_F(Level21, MirrorsPlayIntoTheStore) {
  EXPECT_EQ(store.values["labelname"], "main1");
  EXPECT_EQ(store.values["langvar"], 1);
  EXPECT_EQ(store.values["inven49"], json::array());
  player.tap("main3");
  EXPECT_EQ(store.values["labelname"], "main1");
  EXPECT_FALSE(store.values.contains("saved"));

  take("weight");
  take("gift");
  player.go_to("iner1");
  EXPECT_EQ(store.values["saved"], "saved");
  // The view is now `iner1`, but the label stays at the place behind it, because an item's own
  // view is no place to resume.
  EXPECT_EQ(store.values["labelname"], "zoom10");
  EXPECT_EQ(store.values["inven2"], slot(6)) << "an item that is being looked at is saved as shown";

  player.go_to("zoom2");
  player.drop("weight", "whit");
  EXPECT_TRUE(saved("weight_hitted"));
  // With the weight used up, the gift box moves from the second slot to the first and the second
  // is saved as an empty array.
  EXPECT_EQ(store.values["inven1"], slot(6));
  EXPECT_EQ(store.values["inven2"], json::array());
}

TEST_F(Level21, WritesTheStoreOutBetweenHandlersAndOnLeaving) {
  player.wait(500);
  const std::size_t writes = store.flushes.size();
  player.tap("zoom12");
  // The tap changes the values, but its handler does not write them out itself; the write follows
  // within the next 400 ms.
  EXPECT_EQ(store.flushes.size(), writes);
  player.wait(400);
  EXPECT_EQ(store.flushes.back(), store.values);
  player.wait(5500);
  // 500 + 400 + 5500 ms of waiting make six whole seconds.
  EXPECT_EQ(store.flushes.back()["timeCount"], 6);
  EXPECT_EQ(store.waits, 0) << "no frame waited for the disk";

  player.tap("downbtn");
  // Deactivating and removing are the two moments at which the game may wait for the disk, which
  // gives the final count of 2.
  stage.deactivate();
  EXPECT_EQ(store.flushes.back()["labelname"], "main1");
  player.tap("main2");
  module->remove();
  stage.advance(40);
  EXPECT_EQ(store.flushes.back()["labelname"], "main2");
  EXPECT_EQ(store.waits, 2);
}

TEST(Level21Saved, ContinuesWhereItStoppedAndPlayStartsAfresh) {
  Play resumed(sound_game());
  resumed.player.begin();
  resumed.player.wait(1000);
  EXPECT_EQ(resumed.player.view(), "zoom2");
  // 75 saved seconds and one more make 76, shown as 01:16.
  EXPECT_EQ(resumed.player.text("timeText"), "01:16");
  EXPECT_THAT(resumed.items(), ElementsAre(1, 6));

  Play afresh(sound_game());
  afresh.player.wait(1500);
  afresh.player.tap("playbtn");
  // The play button wipes the old game and leaves the language entry.
  EXPECT_EQ(afresh.store.values, json({{"langvar", 1}}));
}

TEST(Level21Saved, DropsAnItemThatWasUsedUpWhileItsViewWasOpen) {
  // Sticker 23 came out of the gift box, which was still saved as held because its view was open.
  // Restoring drops the box (6) and keeps the weight and the sticker.
  Play play(sound_game({{"stick_taken4", true}, {"inven3", slot(23)}}));
  play.player.begin();
  EXPECT_THAT(play.items(), ElementsAre(1, 23));
}

TEST(Level21Saved, ResumesInTheFirstRoomFromALabelThatIsNoPlaceToResume) {
  for (const char* label : {"zoom99", "", "cong", "end", "iner1"}) {
    Play play(sound_game({{"labelname", label}}));
    play.player.begin();
    EXPECT_EQ(play.player.view(), "main1") << label;
    // An unusable label costs the player the place, not the items.
    EXPECT_THAT(play.items(), ElementsAre(1, 6));
  }
}

TEST(Level21Saved, IsSetAsideWhenDamaged) {
  const json empty = json::array();
  // The first entries have a wrong type or range, such as items 0 and 26 on either side of 1 to
  // 25, or 2^40 seconds. The later ones are well formed but contradict the rest of the save.
  const json damages[] = {
      {{"saved", 1}},
      {{"labelname", 7}},
      {{"timeCount", "75"}},
      {{"timeCount", -1}},
      {{"timeCount", 1.5}},
      {{"timeCount", 1LL << 40}},
      {{"open1", "yes"}},
      {{"inven1", "i1"}},
      {{"inven3", slot(0)}},
      {{"inven3", slot(26)}},
      {{"inven1", {true, false, 1, "i1"}}},
      {{"inven1", {true, true, 1, "i2"}}},
      {{"inven3", slot(1)}},          // held twice
      {{"inven3", slot(22)}},         // held, but never taken
      {{"inven2", empty}},            // taken, unused, and gone
      {{"weight_hitted", true}},      // used, but still held
      {{"thermometer_taken", true}},  // gone before its lock opened
      {{"stick_taken1", true}},       // neither held nor on the lamp
      {{"stick_hitted1", true}},      // on the lamp, but never taken
      {{"allcoin_hitted", true}},     // a full board with empty places
  };
  for (const json& damage : damages) {
    SCOPED_TRACE(damage.dump());
    Play play(sound_game(damage));
    play.player.wait(1500);
    // A damaged save is treated like none: there is no continue button, and beginning gives a new
    // game without the weight.
    EXPECT_FALSE(play.player.sees("continuebtn"));
    play.player.begin();
    EXPECT_THAT(play.items(), ElementsAre());
    EXPECT_FALSE(play.saved("weight_taken"));
  }
}

TEST(Level21Saved, ScoresAllTheSecondsPlayedAndNothingForNone) {
  // Paused, so that no second is added while the door opens.
  for (const auto& [seconds, score] : {std::pair{0, "0"}, {600, "1667"}, {128, "7813"}}) {
    Play play(
        {{"saved", "saved"}, {"timeCount", seconds}, {"key_taken2", true}, {"key_hitted2", true}});
    play.player.begin();
    play.player.tap("main3");
    play.player.tap("pausebut");
    play.player.wait(2500);
    EXPECT_EQ(play.player.text("score"), score);
  }
}

}  // namespace
}  // namespace latchkey::level21
