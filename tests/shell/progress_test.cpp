/*
 * Checks how saved progress is read, repaired and written, using `Progress` on a store in memory
 * without the rest of the shell. Most tests put values in the store, let them be read and saved
 * again, and compare the whole result. That way a repair that touches a neighbouring field shows
 * as well.
 */
#include "shell/progress.h"

#include <gtest/gtest.h>

#include "tests/support/fake_device.h"

namespace latchkey::shell {
namespace {

using nlohmann::json;

/// What a store that holds `values` holds once they have been read and saved again.
json resaved(json values) {
  // A new store for each call, so the last flush can hold nothing from an earlier one.
  testing::FakeStore store;
  store.values = std::move(values);
  Progress(store, 15).save();
  return store.flushes.back();
}

// Starts from a new player's values and changes them to others that are valid, such as 70 coins
// for 10 and a closed level 1 for an open one. A field that is wrongly reset then differs from
// what was stored.
json played_store() {
  json values = resaved(json::object());
  values.update({{"coinPoint", 70},
                 {"mycoinvar", 1},
                 {"giftDay", 31},
                 {"lastTwShare", 4},
                 {"commanShare", true},
                 {"levelopen_1", false},
                 {"levelopen_30", true},
                 {"Walkthrough_7", true},
                 {"levelCompletedPoints_8", true}});
  values["hintarr"][4] = {"", nullptr, 1};
  return values;
}

TEST(Progress, ANewPlayerHasTenCoinsAndThreeLevels) {
  const json fresh = resaved(json::object());
  // The exact count makes a key that is added or dropped show up here.
  EXPECT_EQ(fresh.size(), 102);
  EXPECT_EQ(fresh["coinPoint"], 10);
  EXPECT_EQ(fresh["giftDay"], 1);
  EXPECT_EQ(fresh["hintarr"][30], json::array({""}));
  for (int n = 1; n <= kLevelCount; ++n) {
    EXPECT_EQ(fresh["levelopen_" + std::to_string(n)], n == 1 || n == 2 || n == 21) << n;
  }
}

TEST(Progress, KeepsEverySoundValueAndKeysThatItDoesNotKnow) {
  json values = played_store();
  values["other"] = "kept";
  EXPECT_EQ(resaved(values), values);
}

TEST(Progress, ABadValueResetsOnlyItsOwnField) {
  // Values just outside a range stand beside values of the wrong type. Day 31 in `played_store` is
  // kept while 0 and 32 are not, and 0 or 1 is not taken for false or true.
  const std::pair<std::string, json> cases[] = {
      {"coinPoint", -5},        {"coinPoint", 2.5},     {"coinPoint", "70"},
      {"coinPoint", 1e300},     {"coinPoint", nullptr}, {"coinPoint", true},
      {"mycoinvar", 2},         {"giftDay", 0},         {"giftDay", 32},
      {"lastTwShare", "May"},   {"commanShare", 1},     {"levelopen_1", 0},
      {"levelopen_30", "true"}, {"hintarr", 3},         {"hintarr", json::array({""})}};
  const json fresh = resaved(json::object());
  for (const auto& [key, value] : cases) {
    json stored = played_store(), expected = stored;
    stored[key] = value;
    expected[key] = fresh[key];
    EXPECT_EQ(resaved(stored), expected) << key << " = " << value;
  }
}

TEST(Progress, AWrongMarkLosesOnlyItsOwnCardAndEveryGoodCardStaysOnDisk) {
  json stored = played_store(), expected = stored;
  stored["hintarr"][5] = expected["hintarr"][5] = {"", 1, nullptr, 1};
  stored["hintarr"][6] = {"", true};
  // The string is no mark, but 1.0 counts as 1. A null takes the string's place so that the good
  // mark stays in slot 2, and the bad entry at the end is dropped.
  stored["hintarr"][7] = {"", "1", 1.0, json::array({1})};
  stored["hintarr"][8] = 1;
  // Writing slot 200 fills the gap before it with nulls; a mark so far out is not kept.
  stored["hintarr"][9][200] = 1;
  expected["hintarr"][7] = {"", nullptr, 1};
  for (const int n : {6, 8, 9}) expected["hintarr"][n] = {""};
  EXPECT_EQ(resaved(stored), expected);
  // The nulls left by a repair must pass a second reading unchanged.
  EXPECT_EQ(resaved(resaved(stored)), expected);
}

TEST(Progress, CoinsStopAtTheHighestBalanceThatIsKept) {
  testing::FakeStore store;
  store.values = {{"coinPoint", 999'999'999'999'995}};
  Progress progress(store, 15);
  progress.reward_spin();
  // Ten more would make 1,000,000,000,000,005. The limit itself must be readable again, or the
  // richest player would fall back to ten coins.
  EXPECT_EQ(progress.coins(), 1'000'000'000'000'000);
  EXPECT_EQ(store.flushes.back()["coinPoint"], 1'000'000'000'000'000);
  EXPECT_EQ(Progress(store, 15).coins(), 1'000'000'000'000'000);
}

TEST(Progress, TheNextSaveMakesUpForAFailedOne) {
  testing::FakeStore store;
  Progress progress(store, 15);
  store.failing = true;
  // The purchase holds in memory though its write failed, so the next save, made for another
  // reason, carries it to the store.
  EXPECT_TRUE(progress.buy_hint(2, 1));
  store.failing = false;
  progress.complete_level(1);
  EXPECT_EQ(store.flushes.at(0)["coinPoint"], 0);
  EXPECT_EQ(store.flushes.at(0)["hintarr"][2][1], 1);
}

}  // namespace
}  // namespace latchkey::shell
