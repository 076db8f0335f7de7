/*
 * Plays the level to its end in several ways: straight through, with everything gathered first,
 * with a stop and reload at each new kind of moment, and with random input in between. The
 * `notices` and `looks` callbacks run while `win()` is playing; they collect observations, or
 * throw a local type to break off the play at that point. Saved data is then checked by restoring
 * it and winning from there.
 */
#include <fmt/format.h>

#include "level21/restore.h"
#include "tests/level21/play.h"
#include "tests/support/monkey.h"
#include "tools/player/touch_areas.h"

namespace latchkey::level21 {
namespace {

using Moment = tools::Player21::Moment;

TEST_F(Level21, IsWonByPointerAloneWithFairTouchAreasOnEveryView) {
  std::set<std::string> faults, seen;
  // Touch areas are checked at each notice during the win. Gathering the faults in a set reports a
  // repeated one once.
  player.notices = [&](Moment) {
    seen.insert(player.view());
    for (const std::string& fault : tools::touch_faults(player.game())) faults.insert(fault);
  };
  player.win();
  EXPECT_THAT(faults, ::testing::IsEmpty());
  for (const auto& [label, view] : rules().views) EXPECT_TRUE(seen.contains(label)) << label;

  // Winning empties the store. The further three seconds show that no later tick of the clock
  // writes a time back into it.
  EXPECT_EQ(store.values, json::object());
  EXPECT_EQ(device.music, "");
  player.wait(3000);
  EXPECT_EQ(store.values, json::object()) << "the clock has stopped";
  player.tap("finishbtn");
  EXPECT_EQ(player.view(), "end");
}

TEST_F(Level21, IsWonByOneWhoGathersEverythingFirstAndMustScroll) {
  // Items with no `lies_in` have no view to be fetched from, so they are left for the win to
  // produce.
  for (const Item& item : rules().items) {
    if (!item.lies_in.empty()) take(item.id);
  }
  ASSERT_EQ(items().size(), 9);
  // Nine items are more than the bar shows at once; slot 9 cannot be touched before scrolling.
  EXPECT_FALSE(player.reaches("i9"));
  player.win();

  player.tap("playagnbtn");
  player.begin();
  EXPECT_EQ(player.view(), "main1");
  EXPECT_EQ(player.text("timeText"), "0:0");
  EXPECT_FALSE(player.sees("i1"));
  take("weight");
  // The first slot would be out of reach if the scrolling of the finished game had carried over.
  EXPECT_TRUE(player.reaches("i1"));
}

// The level is unloaded at every kind of moment in every state that it passes through, and each
// time goes on from nothing but the file that it left.
TEST(Level21Resumed, IsWonThoughStoppedAfterAndDuringEveryStep) {
  struct Stop {};
  std::set<std::string> stopped_at;
  int in_flight = 0, in_animation = 0;
  json file = json::object();
  // Each pass loads the last file, plays until a state not met before, and stops there. The loop
  // ends with the first pass that reaches the win without meeting a new state.
  for (;;) {
    Play play(file);
    tools::Player21& player = play.player;
    player.begin();
    ASSERT_EQ(player.view(), file.value("labelname", "main1"));
    player.notices = [&](Moment moment) {
      const Data& data = player.game().data();
      // On `cong` the game is already won and its save cleared, so there is nothing left to
      // resume.
      if (moment == Moment::entered || player.view() == "cong") return;
      const bool flying = player.sees("tweenMc"), blocked = player.game().input == Input::off;
      const std::string state =
          fmt::format("{} {} {} {} {} {}", player.view(), data.flags.size(), data.items.size(),
                      moment == Moment::moving, flying, blocked);
      // A state met on an earlier pass is played through; otherwise the run would stop at the same
      // place for ever and make no progress.
      if (!stopped_at.insert(state).second) return;
      in_flight += flying;
      in_animation += blocked && !flying;
      throw Stop{};
    };
    try {
      player.win();
      break;
    } catch (const Stop&) {
      // The exception has left `win()`, but `play` is still alive. Removing the module makes it
      // write its last state, and that file is what the next pass starts from.
      play.module->remove();
      play.stage.advance(40);
      file = play.store.flushes.back();
    }
  }
  // Guards the test itself: too few stops during flights or animations would mean that those
  // moments were hardly tried.
  EXPECT_GE(in_flight, 25);
  EXPECT_GE(in_animation, 35);
}

TEST_F(Level21, RandomPlayAtRandomMomentsLeavesASoundSaveAndAWayToWin) {
  struct Interrupted {};
  testing::Monkey monkey(stage, 21);
  const auto playing = [&] { return rules().views.contains(player.view()); };
  while (monkey.actions() < testing::Monkey::quota()) {
    int patience = monkey.pick(200);
    // Breaks off the win after a random number of looks, so that the monkey takes over at an
    // arbitrary moment. If the win comes first, nothing is thrown.
    player.looks = [&] {
      if (patience-- == 0) throw Interrupted();
    };
    try {
      player.win();
    } catch (const Interrupted&) {
    }
    // Without this reset the countdown could go on and throw outside the try block.
    player.looks = [] {};
    for (int burst = monkey.burst(40); burst > 0 && playing(); --burst) {
      monkey.act();
      // After each random action the store must restore exactly when it holds `saved`: a save that
      // is refused fails, and so does a restore from a store without one.
      ASSERT_EQ(restore(store.values, rules()).has_value(), store.values.contains("saved"));
    }

    monkey.stop();
    player.settle(2500);
    monkey.stop();  // A release while input was off has not let go of the slot.
    player.settle(2500);
    if (player.view() == "cong") {
      player.tap("playagnbtn");
      player.begin();
    }
    if (player.sees("pauseMc/MC")) player.tap("pauseMc/MC");
    player.go_to("main1");  // This resets any dials.
  }
  player.win();
}

TEST_F(Level21, HasAHintForEveryPuzzleAndAWalkthroughThatTakesEveryItem) {
  std::set<std::string> cards;
  for (const HintCard& card : module->hint_cards()) {
    cards.insert(card.label);
    card.draw(stage.root().add());
  }
  for (const Puzzle& puzzle : rules().puzzles) {
    // The exit door is the one family that must have no hint card.
    EXPECT_EQ(cards.contains(puzzle.view), puzzle.family != Family::exit_door) << puzzle.id;
  }

  Data data;
  // The walkthrough is applied to bare data, with no stage. A solution that left out an item or a
  // puzzle would raise fewer than 67 flags.
  for (const Step& step : solve(rules())) step.apply(rules(), data);
  EXPECT_EQ(data.flags.size(), 67);
}

}  // namespace
}  // namespace latchkey::level21
