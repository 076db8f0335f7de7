/*
 * Checks that a Screen, which redraws only what changed since its last draw, shows what a new
 * Screen draws from the same stage. Pixels are copied out after a draw and compared with a small
 * tolerance. Since draw also returns the area it touched, the tests can tell a small redraw from a
 * full one. The screens are 1000 wide and the stage 800, which leaves 100 pixels on each side.
 */
#include "runtime/screen.h"

#include <gtest/gtest.h>

#include "runtime/text.h"

namespace latchkey {
namespace {

using Pixels = std::vector<unsigned char>;

// Returns a copy, so that a later draw cannot change it. The size is fixed: the screen must be
// 1000 by 480, four bytes a pixel.
Pixels pixels_of(const Screen& screen) {
  const unsigned char* data = cairo_image_surface_get_data(screen.surface());
  return {data, data + 1000 * 480 * 4};
}

/// Filtering rounds a little differently from one region to the next.
bool alike(const Pixels& a, const Pixels& b) {
  return std::ranges::equal(a, b, [](int x, int y) { return std::abs(x - y) <= 4; });
}

Clip& add_square(Stage& stage, Point centre, unsigned colour) {
  Clip& clip = stage.root().add().move_to(centre);
  // The picture is centred on the clip's origin, so the position is the middle of the square.
  clip.picture = solid_picture(Rect::around({}, 80, 80), Colour::rgb(colour));
  return clip;
}

TEST(Screen, RedrawingOnlyWhatChangedGivesTheSamePictureAsDrawingAfresh) {
  Stage stage;
  Clip &red = add_square(stage, {100, 100}, 0xff0000), &blue = add_square(stage, {130, 130}, 0xff);
  Text& text = stage.root().add<Text>("text", TextStyle{}, "one");
  text.move_to({300, 50});
  // The changes pile up on one stage, so their order matters: raising shows because red and blue
  // overlap, and red goes last because the others still use it, blue even as its mask.
  const std::pair<const char*, Action> changes[] = {
      {"move", [&] { red.x += 17; }},
      {"raise", [&] { stage.root().adopt(red); }},
      {"fade", [&] { red.alpha = 0.5; }},
      {"glow", [&] { blue.glow = Glow{.blur = 7, .strength = 3}; }},
      {"turn", [&] { blue.rotation = 30, blue.scale_x = 1.5; }},
      {"streak",
       [&] {
         red.streak = {-30, 10};
       }},
      {"mask", [&] { blue.mask = red; }},
      {"write", [&] { text.set_text("three"); }},
      {"remove", [&] { red.remove(); }}};
  Screen screen(1000, 480);
  screen.draw(stage);
  for (const auto& [name, change] : changes) {
    const Pixels before = pixels_of(screen);
    change();
    // An exact finish is asked for because a plain draw may show a picture that was just stretched
    // in a coarse form.
    const Rect changed = screen.draw(stage, Screen::Finish::exact);
    Screen fresh(1000, 480);
    fresh.draw(stage);
    EXPECT_TRUE(alike(pixels_of(screen), pixels_of(fresh))) << name;
    // Guards against a change that does nothing, for which the check above would pass too.
    EXPECT_FALSE(alike(pixels_of(screen), before)) << name;
    EXPECT_LT(changed.width, 300) << name;
    // With nothing changed since, a second draw must find nothing to do.
    EXPECT_TRUE(screen.draw(stage).empty()) << name;
  }
}

TEST(Screen, AnOpaquePictureHidesWhatIsUnderItAndNoMore) {
  const auto at = [](const Screen& screen, int x, int y, int channel) {
    // The bytes of a pixel lie as blue, green, red, which the enum below follows.
    return int(pixels_of(screen)[(y * 1000 + x) * 4 + channel]);
  };
  enum { blue, green, red };
  // A green wall lies over a red square, and half a blue one moves over the wall. A wall of whole
  // pixels hides the red; one whose edge ends within a pixel lets that pixel show it.
  for (const double width : {400.0, 400.5}) {
    Stage stage;
    add_square(stage, {400, 240}, 0xff0000);
    stage.root().add().picture = solid_picture({0, 0, width, 480}, Colour::rgb(0xff00));
    Clip& glass = add_square(stage, {350, 220}, 0xff);
    glass.alpha = 0.5;
    Screen screen(1000, 480);
    screen.draw(stage);
    // The move makes the second draw a partial one, which has to rebuild the red square, the wall
    // and the glass in the right order there.
    glass.x = 360;
    screen.draw(stage);
    // Pixel 450 is 350 on the stage, under the glass and well inside the wall, so half blue lies
    // over half green.
    EXPECT_EQ(at(screen, 450, 220, red), 0) << width;
    EXPECT_NEAR(at(screen, 450, 220, blue), 128, 2) << width;
    EXPECT_NEAR(at(screen, 450, 220, green), 128, 2) << width;
    // Pixel 500 is 400 on the stage. A wall 400 wide ends just before it and leaves the red whole;
    // one of 400.5 covers it in part, and some red must come through.
    EXPECT_NEAR(at(screen, 500, 220, red), width > 400 ? 96 : 255, 2) << width;
  }
}

TEST(Screen, ALongLineOfTextIsDrawnToItsEnd) {
  Stage stage;
  stage.root().add<Text>("text", TextStyle{.size = 10}, std::string(80, 'W')).move_to({400, 240});
  Screen screen(1000, 480);
  const Rect drawn = screen.draw(stage);
  const Pixels pixels = pixels_of(screen);
  // Row 240 of the copy; the search below covers 750 to 800 on the stage, far along the line.
  const auto line = pixels.begin() + 240 * 1000 * 4;
  EXPECT_EQ(drawn.width, 1000);
  // Looks for a value other than 0 and 255, such as the smoothed edge of a letter leaves.
  EXPECT_TRUE(std::any_of(line + 850 * 4, line + 900 * 4, [](int value) { return value % 255; }));
}

TEST(Screen, AStretchedPictureIsRedrawnSharpOnceItRests) {
  Stage stage;
  Text& text = stage.root().add<Text>("text", TextStyle{}, "grow");
  text.move_to({300, 200});
  Screen screen(1000, 480), fresh(1000, 480);
  screen.draw(stage);
  text.scale_x = text.scale_y = 1.3;
  screen.draw(stage);
  fresh.draw(stage);
  // The screen stretches the pixels it has, while the new one draws the letters at their full
  // size.
  EXPECT_FALSE(alike(pixels_of(screen), pixels_of(fresh)));
  // The scale stays the same over this time, which is what lets the next draw make the text
  // afresh. The picture in fresh still serves for comparison.
  stage.advance(200);
  screen.draw(stage);
  EXPECT_TRUE(alike(pixels_of(screen), pixels_of(fresh)));
}

}  // namespace
}  // namespace latchkey
