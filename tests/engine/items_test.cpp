/*
 * Drives the inventory of a running level by pointer and by the player's shortcuts, and checks
 * what is held, shown and heard. The tests share the `Sampler` fixture under another name. Most
 * first play some views to collect items, then act on the stage and read back the strip. Time
 * moves only when a test lets it, so flights and scrolling must be waited out.
 */
#include "tests/engine/sampler.h"

namespace latchkey::engine {
namespace {

using ::testing::ElementsAre;

using Items = Sampler;

// Only direct children are searched, and one must match, as the result is dereferenced at once:
// first the iterator, then the pointer it holds.
const Clip& mirror(const Clip& game) {
  return **std::ranges::find(game.children(), "Mirror1", &Clip::symbol);
}

TEST_F(Items, AMirrorShowsALooseItemUntilItIsTaken) {
  EXPECT_TRUE(mirror(*game).visible);
  player->go_to("p5");
  press("paper1");
  EXPECT_EQ(stage.clip_at({40, 370}), nullptr) << "input is off during the flight";
  player->settle();
  player->go_to("p1");
  EXPECT_FALSE(mirror(*game).visible);
}

TEST_F(Items, ThePointerLeavingPutsAnItemBackAndItCanBePressedAgain) {
  play({"p9"});
  stage.pointer_down({75, 445});
  stage.pointer_move({300, 200});
  EXPECT_EQ(player->find("invMc/gem2").position(), (Point{300, 200}));
  // Discards the sounds so far, so that the list checked below starts with the leave, which adds
  // none of its own.
  heard();
  stage.pointer_leave();
  EXPECT_THAT(inventory(), ElementsAre("gem2"));
  player->drop("gem2", {300, 200});
  EXPECT_THAT(heard(), ElementsAre("catch", "dropfail"));
}

TEST_F(Items, TheBoxIsNeverInTwoPlaces) {
  play({"p4"});
  player->go_to("p15");
  player->tap("closebtn");
  EXPECT_THAT(inventory(), ElementsAre("boxmc", "paper2"));

  heard();
  // Pressing the box opens its view at once, before the release, instead of starting a drag.
  stage.pointer_down({75, 445});
  EXPECT_THAT(heard(), ElementsAre("catch", "dropfail"));
  stage.pointer_up({75, 445});
  EXPECT_EQ(game->label(), "p15");
  // A resting item is a child of `invMc/mc` and a dragged one of `invMc`, so both places are
  // checked.
  EXPECT_FALSE(player->find("invMc/mc").child("boxmc") || player->find("invMc").child("boxmc"));
  player->wait(600);
  player->drop_on_target("paper2");

  // The box's view is not the last, so a paper can be dragged straight into it.
  player->go_to("p5");
  press("paper1");
  player->settle();
  player->drop("paper1", {400, 200});
  player->wait(200);
  EXPECT_TRUE(flag("seen1"));
  // The second visit would reveal a box that was lost or doubled by the first.
  for (int visit = 0; visit < 2; ++visit) {
    player->go_to("p15");
    EXPECT_THAT(inventory(), ElementsAre());
    player->tap("closebtn");
    EXPECT_THAT(inventory(), ElementsAre("boxmc"));
  }
}

TEST_F(Items, TheStripScrollsWithinItsItemsAndNeverPastItsStart) {
  play({"p5", "p6", "p7", "p4", "p9", "p11", "p13"});
  player->perform({Step::Kind::take, "p5", "paper1"});
  const Clip& strip = player->find("invMc/mc");
  const auto hold = [&](const char* button, double milliseconds) {
    const Point at = player->find(button).bounds().centre();
    stage.pointer_down(at);
    player->wait(milliseconds);
    stage.pointer_up(at);
    // Lets the strip come to rest before its position is read.
    player->wait(2000);
  };
  ASSERT_EQ(inventory().size(), 7u);
  player->go_to("p10");
  hold("invMc/Lbtn", 2000);
  EXPECT_NEAR(strip.x, -100, 0.1);
  hold("invMc/Rbtn", 200);
  // A short press moves it back by about 60, from -100 to -40.
  EXPECT_NEAR(strip.x, -40, 11);
  player->drop_on_target("pin1");
  player->wait(2000);
  // With pin1 used, six items are left and the strip returns to its start.
  EXPECT_NEAR(strip.x, 0, 0.1);
  EXPECT_THAT(inventory(), ElementsAre("paper1", "stick", "gem4", "gem2", "paper2", "hammer1"));
}

}  // namespace
}  // namespace latchkey::engine
