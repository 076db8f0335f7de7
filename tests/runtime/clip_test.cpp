/*
 * Drives a Stage through its clips: frames and their scripts, events, timers, tweens, the pointer,
 * masks, scroll thumbs and overlap by pixels. Time moves only when a test calls advance, in
 * milliseconds, so each test decides exactly which frames and timers fall due. Handlers mostly
 * write to a shared log, and comparing the whole log checks order, repeats and silence at once.
 */
#include <gmock/gmock.h>

#include "runtime/pixel_overlap.h"
#include "runtime/scrollbar.h"
#include "runtime/stage.h"
#include "runtime/svg_picture.h"

namespace latchkey {
namespace {

using testing::ElementsAre;

// One frame in milliseconds and a little over, so that rounding cannot leave an advance just short
// of the frame.
constexpr double kFrame = 1000.0 / Stage::kFramesPerSecond + 0.001;

class Clips : public testing::Test {
 protected:
  Clip& square(Clip& parent, const std::string& name, Point corner) {
    Clip& clip = parent.add(name).move_to(corner);
    clip.area = Rect{0, 0, 50, 50};
    return clip;
  }
  Action note(std::string line) {
    return [this, line] { log.push_back(line); };
  }
  void tap(Point at) {
    stage.pointer_down(at);
    stage.pointer_up(at);
  }

  Stage stage;
  // Bound to the stage above, which must therefore be declared first.
  Clip& root = stage.root();
  std::vector<std::string> log;
};

TEST_F(Clips, AJumpMakesTheFramesChildrenAnewBeneathTheLastingOnes) {
  Clip& game = root.add("game");
  game.add("bar");
  game.label_frame(2, "room");
  game.label_frame(5, "hall");
  game.on_frame(2, [&] { game.add_to_frame("door").after(10, note("creak")); });
  game.go_to("room");
  const Handle<Clip> first = *game.child("door");
  // The door is added after the bar but stands before it, at the back.
  EXPECT_EQ(game.children().front()->name, "door");
  game.go_to("room");
  EXPECT_TRUE(first) << "a jump to the frame shown changes nothing";
  // Frame 4 still carries the label of frame 2, as "hall" begins at 5, yet the children of frame 2
  // are gone.
  game.go_to(4);
  EXPECT_EQ(game.label(), "room");
  EXPECT_FALSE(first);
  game.go_to("room");
  stage.advance(20);
  // One creak: the first door's timer ended with the door, and only the second door's ran.
  EXPECT_THAT(log, ElementsAre("creak"));
}

TEST_F(Clips, AnAdoptedChildOutlivesItsFrameWithItsTweens) {
  Clip& game = root.add("game");
  game.set_frame_count(2);
  const Handle<Clip> item = game.add_to_frame("holder").add("item");
  item->tween({.x = 100, .seconds = 1});
  // This must come before the jump, which destroys the holder and whatever is still inside it.
  game.add("bar").adopt(*item);
  game.go_to(2);
  stage.advance(500);
  ASSERT_TRUE(item);
  // Half the time gives three quarters of the way, so the default easing slows towards the end.
  EXPECT_DOUBLE_EQ(item->x, 75);
}

TEST_F(Clips, AScriptMayJumpAndAClipStartedByAnotherShowsItsFrameFirst) {
  Clip &first = root.add(), &second = root.add();
  first.on_frame(2, [&] { second.play_from(5), first.go_to(9); });
  first.on_frame(9, note("nine"));
  second.set_frame_count(6);
  first.play();
  second.play();
  stage.advance(kFrame);
  // Second was already playing, but the step in which it is sent to 5 must not carry it on to 6.
  EXPECT_EQ(second.frame(), 5);
  stage.advance(2 * kFrame);
  EXPECT_EQ(second.frame(), 1) << "a playing clip loops";
  EXPECT_EQ(first.frame(), 9);
  // First stops at 9. Had it looped from there, two frames would have taken it through frame 2's
  // script and back to 9, with a second "nine".
  EXPECT_THAT(log, ElementsAre("nine"));
}

TEST_F(Clips, EventsBubbleAndAListenerWiredTwiceCountsOnce) {
  Clip& panel = root.add("panel");
  Clip& button = square(panel, "button", {});
  button.on(Event::press, "down", note("press"));
  button.on(Event::press, "down", note("press again"));
  panel.on(Event::click, "click", [&](Clip& target) { log.push_back(target.name); });
  tap({10, 10});
  stage.pointer_down({10, 10});
  // Released outside the button's 50 by 50 square, so this press makes no click. The log also
  // shows that the first listener under a name is kept.
  stage.pointer_up({90, 10});
  EXPECT_THAT(log, ElementsAre("press", "button", "press"));
}

TEST_F(Clips, AClipMayRemoveItselfInItsOwnHandler) {
  Clip& button = square(root, "button", {});
  button.every(10, note("tick"));
  button.on(Event::frame, "frame", note("frame"));
  // The name is read after the removal, so the clip must last until its handler returns. Its other
  // listeners fall silent, but the press still bubbles to the root.
  button.on(Event::press, "first", [&] { button.remove(), log.push_back(button.name); });
  button.on(Event::press, "second", note("second"));
  root.on(Event::press, "root", note("root"));
  tap({10, 10});
  stage.advance(100);
  EXPECT_THAT(log, ElementsAre("button", "root"));
}

TEST_F(Clips, WhatTakesAPress) {
  Clip &under = square(root, "under", {}), &over = root.add(), &part = square(over, "part", {});
  const auto hit = [&] { return stage.clip_at({10, 10}); };
  // A clip that cannot be seen still takes presses through its children.
  over.alpha = 0;
  EXPECT_EQ(hit(), &part);
  over.input = Input::as_one;
  EXPECT_EQ(hit(), &over);
  over.input = Input::off;
  EXPECT_EQ(hit(), &under);
  // The window covers 20 to 70 both ways, so the point at 10, 10 lies outside it.
  under.mask = square(over, "window", {20, 20});
  EXPECT_EQ(hit(), nullptr);
}

TEST_F(Clips, AHeldFingerIsARollOverAndLiftingItARollOut) {
  Clip& button = square(root, "button", {});
  button.on(Event::roll_over, "over", note("over"));
  button.on(Event::roll_out, "out", note("out"));
  stage.pointer_down({10, 10});
  stage.advance(100);
  stage.pointer_up({10, 10});
  stage.advance(100);
  EXPECT_THAT(log, ElementsAre("over", "out"));
}

TEST_F(Clips, TheHandShowsOverWhatAsksForItUntilThePointerLeavesOrItGoes) {
  Clip& frame = square(root, "frame", {});
  Clip& button = square(frame, "button", {});
  frame.hand_cursor = true;
  stage.pointer_move({10, 10});
  // The button lies on top and asks for nothing; the request of its parent counts.
  EXPECT_TRUE(stage.shows_hand_cursor());
  stage.pointer_move({70, 10});
  EXPECT_FALSE(stage.shows_hand_cursor());
  stage.pointer_move({10, 10});
  stage.pointer_leave();
  EXPECT_FALSE(stage.shows_hand_cursor());
  stage.pointer_move({10, 10});
  button.remove();
  frame.move_to({100, 0});
  // The pointer has not moved, so a frame alone must find that nothing lies under it any more.
  stage.advance(kFrame);
  EXPECT_FALSE(stage.shows_hand_cursor());
}

TEST_F(Clips, TimersRunInOrderAndTheLastTweenOfAPropertyWins) {
  root.after(1, note("a"));
  root.after(1, note("b"));
  root.after(0, note("first"));
  root.cancel(root.after(1, note("cancelled")));
  Clip& clip = root.add();
  clip.tween({.x = 100, .y = 100, .seconds = 1});
  // Takes over x but not y. If the first tween still held x, it would end later and leave 100
  // there.
  clip.tween({.x = -7, .seconds = 0.5, .ease = easing::bounce_in, .done = note("done")});
  stage.advance(2000);
  EXPECT_THAT(log, ElementsAre("first", "a", "b", "done"));
  EXPECT_EQ(clip.position(), (Point{-7, 100}));
}

TEST_F(Clips, AScrollThumbFollowsWithinItsRangeUntilReleased) {
  double fraction = -1;
  make_scroll_thumb(square(root, "thumb", {0, 100}), 100, 200, [&](double f) { fraction = f; });
  stage.pointer_down({10, 110});
  // The thumb was gripped 10 below its top, so its top goes to 150, which is 50 of the 200 it can
  // travel: 0.25. The pointer's x plays no part.
  stage.pointer_move({300, 160});
  EXPECT_EQ(fraction, 0.25);
  // This would put the top at 460; it is held at 300, the end of the range.
  stage.pointer_up({300, 470});
  stage.pointer_move({300, 160});
  EXPECT_EQ(fraction, 1);
}

TEST_F(Clips, DiscsOverlapByPixelsOnlyWhereTheyTouch) {
  const PicturePtr disc =
      svg_picture({{R"(<circle r="20"/>)", {-20, -20, 40, 40}}}, {}, Rect::around({}, 100, 100));
  // The boxes, 40 wide, overlap by 7, but the centres are about 46.7 apart and the radii add up to
  // 40. At 25, 25 they are about 35.4 apart.
  Clip &a = root.add(), &b = root.add().move_to({33, 33});
  a.picture = b.picture = disc;
  EXPECT_TRUE(a.overlaps(b));
  EXPECT_FALSE(pixels_overlap(a, b));
  b.move_to({25, 25});
  EXPECT_TRUE(pixels_overlap(a, b));
}

}  // namespace
}  // namespace latchkey
