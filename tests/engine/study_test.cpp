/*
 * Checks special cases of the real levels/level01: a box that opens from the inventory, a star
 * that fits one door, and a globe that can be opened again. The fixture swaps the sampler for that
 * level and adds helpers for its papers and box. Some tests press through the stage instead of the
 * player, because they need the state between pointer down and pointer up, or a press at an exact
 * point.
 */
#include "tests/engine/sampler.h"

namespace latchkey::engine {
namespace {

using ::testing::ElementsAre;

/// Level 1, whose box is on its only item view: what opens that view stays where it was pressed.
class Study : public Sampler {
 protected:
  void SetUp() override { begin(kShare / "levels/level01", 1); }

  void take_papers(int count) {
    for (int paper = 1; paper <= count; ++paper) {
      const std::string number = std::to_string(paper);
      player->perform({Step::Kind::take, "p" + number, "paper" + number});
    }
  }
  /// Presses an item in the inventory, and returns where.
  Point press_carried(const std::string& item) {
    // The place is worked out before the press, since the press may change the view. The pointer
    // is left down, and the caller has to lift it.
    const Point at = player->carried(item).bounds().centre();
    heard();
    stage.pointer_down(at);
    return at;
  }
  void close_box() {
    player->tap("closebtn");
    player->settle();
  }
  Names shown_in_box() const {
    Names shown;
    for (const auto& part : game->child("board6")->child(kBox)->children()) {
      if (part->name.starts_with("paper") && part->visible) shown.push_back(part->name);
    }
    return shown;
  }
};

TEST_F(Study, APaperOpensTheBoxWhereItIsPressedAndTheBoxComesAndGoesUntilItIsFull) {
  take_papers(3);
  player->go_to("p2");
  const Point pressed = press_carried("paper3");
  EXPECT_EQ(game->label(), "p14");
  stage.pointer_move({300, 120});
  // The pointer has moved to another place by now, but the paper still lies where it was pressed.
  EXPECT_EQ(player->find("invMc/paper3").position(), pressed) << "it does not follow the pointer";
  stage.pointer_up({300, 120});
  EXPECT_THAT(heard(), ElementsAre("catch", "dropfail"));
  close_box();
  EXPECT_EQ(game->label(), "p2");
  EXPECT_THAT(inventory(), ElementsAre("boxmc", "paper3", "paper2", "paper1"));
  player->tap("mv6");
  EXPECT_EQ(game->label(), "p7") << "its hotspots are armed again";

  player->go_to("p14");
  for (const char* paper : {"paper1", "paper2", "paper3"}) player->drop_on_target(paper);
  close_box();
  press_carried("boxmc");
  // Both sounds come with the press itself; lifting the pointer further down adds none.
  EXPECT_THAT(heard(), ElementsAre("catch", "dropfail"));
  EXPECT_EQ(game->label(), "p14");
  EXPECT_THAT(shown_in_box(), ElementsAre("paper1", "paper2", "paper3"));
  stage.pointer_up({400, 200});
  EXPECT_THAT(heard(), ElementsAre());
  // While the box is open, its own item is gone from the inventory too, and it is back once the
  // box is closed.
  EXPECT_THAT(inventory(), ElementsAre());

  // Papers 1 to 3 are in the box already, so only paper4 is new to the inventory.
  take_papers(4);
  player->go_to("p14");
  player->drop_on_target("paper4");
  player->settle();
  // The second round shows that the box can be opened from the inventory more than once.
  for (int visit = 0; visit < 2; ++visit) {
    close_box();
    EXPECT_THAT(inventory(), ElementsAre("boxmc"));
    press_carried("boxmc");
    stage.pointer_up({400, 200});
    EXPECT_THAT(heard(), ElementsAre("catch", "dropfail"));
    EXPECT_FALSE(player->find("invMc/mc/boxmc").visible);
  }
}

TEST_F(Study, TheStarOpensOnlyTheDoorAndTheExitsBackButtonLeadsNowhere) {
  // Everything but the door's own step is played, so the star is in hand and the door still shut.
  for (const Step& step : game->level().solution()) {
    if (step.view != "p23") player->perform(step);
  }
  player->go_to("p23");
  heard();
  // A point off the door: the star is refused and stays carried, ready for the real drop.
  player->drop("star1", {700, 100});
  EXPECT_THAT(heard(), ElementsAre("catch", "dropfail"));
  player->drop_on_target("star1");
  EXPECT_EQ(game->label(), "p24");
  player->tap("back_btn");
  EXPECT_EQ(game->label(), "p24");
}

TEST_F(Study, AClickOnTheOpenGlobeOpensItAgainAndItsBallIsOfferedOnlyWhileItIsThere) {
  constexpr Point kBackButton{40, 370};
  player->go_to("p21");
  press("hit1");
  player->settle();
  // The first round takes the ball, so the second opens a globe that has none left to offer.
  for (const bool ball_there : {true, false}) {
    // Beside the ball, which lies in front of the globe and takes a press on itself.
    const Rect globe = player->control("hit1").bounds();
    // Ten units in from the left edge and ten up from the bottom. The assertion below makes sure
    // that the globe, not the ball, is in front there.
    const Point beside{globe.x + 10, globe.bottom() - 10};
    ASSERT_EQ(stage.clip_at(beside), &player->control("hit1"));
    stage.pointer_down(beside);
    stage.pointer_up(beside);
    EXPECT_EQ(stage.clip_at(kBackButton), nullptr) << "input is off while it opens again";
    player->settle();
    EXPECT_NE(stage.clip_at(kBackButton), nullptr);
    EXPECT_TRUE(flag("hit1"));
    if (ball_there) {
      EXPECT_TRUE(player->control("ball2").visible);
      press("ball2");
      player->settle();
    }
  }
  // One ball, though the globe was opened three times.
  EXPECT_THAT(inventory(), ElementsAre("ball2"));
}

}  // namespace
}  // namespace latchkey::engine
