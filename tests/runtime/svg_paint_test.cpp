/*
 * Paints short pieces of SVG with SvgPainter and reads single pixels back to see which shapes,
 * colours and clips arrived. Painted does both: its constructor draws the markup onto a clear
 * surface, and at returns a pixel as red, green, blue and alpha. Pixels well inside or outside a
 * shape are compared exactly, and blended colours through Near. Gradients and clip paths are
 * handed over apart from the markup, as definitions found by their id.
 */
#include "runtime/svg_paint.h"

#include <gmock/gmock.h>

#include "runtime/cairo_handles.h"

namespace latchkey {
namespace {

/// Paints markup onto 100 × 100 pixels, a pixel to a unit, and reads the pixels back.
class Painted {
 public:
  // Neither the markup nor the definitions are kept, so temporaries will do for both.
  explicit Painted(std::string_view markup, const SvgDefinitions& definitions = {})
      : surface_(make_surface(100, 100)) {
    const Context context(cairo_create(surface_.get()));
    SvgPainter(context.get(), definitions).paint(markup);
    // Needed before at reads the bytes behind cairo's back.
    cairo_surface_flush(surface_.get());
  }

  /// The colour at a pixel, not premultiplied, each channel 0 to 255.
  std::array<int, 4> at(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                               y * cairo_image_surface_get_stride(surface_.get());
    const auto pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    // Cairo stores a pixel as one 32-bit number, alpha in the top byte and the colours already
    // multiplied by it. Half-opaque red is 0x80800000; its red is 128 * 255 / 128 = 255.
    const int alpha = int(pixel >> 24);
    const auto channel = [&](int shift) {
      // A clear pixel has no colour to recover, and dividing by its alpha would be a division by
      // zero.
      return alpha == 0 ? 0 : int(std::lround((pixel >> shift & 0xff) * 255.0 / alpha));
    };
    return {channel(16), channel(8), channel(0), alpha};
  }
  int alpha(int x, int y) const { return at(x, y)[3]; }

 private:
  Surface surface_;
};

constexpr std::array<int, 4> kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

/// Each channel within a few steps: cairo rounds.
MATCHER_P(Near, colour, "") {
  for (std::size_t i = 0; i < 4; ++i) {
    if (std::abs(arg[i] - colour[i]) > 4) return false;
  }
  return true;
}

// The points name pixels by their top left corner and must keep clear of the outline, where
// smoothing gives an alpha between 0 and 255.
struct Outline {
  std::string_view markup;
  std::vector<Point> inside, outside;
};

// In the first path, z returns to 10, 10, so the relative m50 0 starts the second square at 60,
// 10. In the next, "10.5.5" is read as 10.5 and .5. In the arc, "1180" is the two flags 1 and 1
// followed by 80. S mirrors the control point 50, 0 in 50, 50 and gets 50, 100; T mirrors 25, 0 in
// the same point and gets 75, 100.
TEST(SvgPainter, FillsEachShapeWhereItsOutlineSays) {
  // Lists of transforms work from the right. Scaling first, the rect 10 wide becomes 20 wide and
  // then moves to 50 to 70. In the last row the translation puts the rect at x 5 to 15 and y -90
  // to -50, and the quarter turn takes that to x 50 to 90 and y 5 to 15. A rect with rx alone uses
  // it for ry too, which rounds off the corner at 11, 21.
  const Outline outlines[] = {
      // Relative moves and lines, lines that follow a move unasked, and numbers run together.
      {R"svg(<path d="m10 10h30v30H10z m50 0l30 0 0 30-30 0z"/>)svg",
       {{20, 20}, {70, 20}},
       {{50, 20}}},
      {R"svg(<path d="M10.5.5L90 .5 90 30Z"/>)svg", {{80, 10}}, {{20, 20}}},
      // A circle from two arcs, with their flags written against the next number.
      {R"svg(<path d="M10 50a40 40 0 1180 0z M10 50A40 40 0 0 0 90 50"/>)svg",
       {{50, 15}, {50, 85}},
       {{12, 12}, {88, 88}}},
      // Curves, and the smooth ones that mirror the control point before them.
      {R"svg(<path d="M0 50C0 0 50 0 50 50S100 100 100 50L100 100 0 100z"/>)svg",
       {{25, 30}, {90, 95}},
       {{75, 80}}},
      {R"svg(<path d="M0 50Q25 0 50 50T100 50V0H0z"/>)svg", {{75, 70}, {25, 5}}, {{25, 45}}},
      {R"svg(<rect x="10" y="20" width="80" height="40" rx="20"/>)svg",
       {{50, 40}, {12, 40}},
       {{11, 21}, {50, 70}}},
      {R"svg(<circle cx="50" cy="50" r="30"/>)svg", {{50, 50}, {50, 22}}, {{25, 25}, {50, 85}}},
      {R"svg(<ellipse cx="50" cy="50" rx="45" ry="10"/>)svg", {{90, 50}}, {{50, 30}}},
      {R"svg(<polygon points="0,0 100,0 0,100"/>)svg", {{10, 10}}, {{90, 90}}},
      {R"svg(<path fill-rule="evenodd" d="M0 0H100V100H0z M25 25H75V75H25z"/>)svg",
       {{10, 10}},
       {{50, 50}}},
      // What follows an error in path data is left out.
      {R"svg(<path d="M0 0H50V50H0z M60 0 L x 90 0 90 50 60 50z"/>)svg", {{25, 25}}, {{80, 40}}},
      {R"svg(<g transform="translate(50 0) scale(2 1)"><rect width="10" height="10"/></g>)svg",
       {{65, 5}},
       {{45, 5}, {75, 5}}},
      {R"svg(<rect x="-5" y="-40" width="10" height="40" transform="rotate(90 0 0) translate(10 -50)"/>)svg",
       {{60, 10}},
       {{5, 35}}},
  };
  for (const Outline& outline : outlines) {
    // A new surface for each outline, so that no shape covers up for another.
    const Painted painted(outline.markup);
    for (const Point p : outline.inside) {
      EXPECT_EQ(painted.alpha(int(p.x), int(p.y)), 255)
          << outline.markup << " at " << p.x << "," << p.y;
    }
    for (const Point p : outline.outside) {
      EXPECT_EQ(painted.alpha(int(p.x), int(p.y)), 0)
          << outline.markup << " at " << p.x << "," << p.y;
    }
  }
}

TEST(SvgPainter, InheritsPaintsAndMultipliesOpacities) {
  const Painted painted(R"svg(<g fill="#f00" stroke="#00f" stroke-width="10">)svg"
                        R"svg(<rect x="20" y="20" width="60" height="60" fill-opacity=".5"/>)svg"
                        R"svg(<rect x="0" y="90" width="100" height="10" stroke="none"/></g>)svg");
  // The stroke is 10 wide and centred on the edge at 20, so it covers 15 to 25. It lies over the
  // fill and stays opaque, as fill-opacity does not touch it.
  EXPECT_THAT(painted.at(20, 50), kBlue);
  EXPECT_THAT(painted.at(50, 50), Near(std::array{255, 0, 0, 128}));
  // The stroke inherited from the group is switched off here, and the fill still comes from the
  // group.
  EXPECT_THAT(painted.at(50, 95), kRed);
  EXPECT_THAT(painted.at(10, 10), kClear);
}

TEST(SvgPainter, LaysATranslucentGroupOnAsOne) {
  // Inside the group the second square covers the first; only then is the whole made faint.
  const Painted painted(R"svg(<g opacity=".5"><rect width="60" height="60" fill="#f00"/>)svg"
                        R"svg(<rect x="30" y="30" width="60" height="60" fill="#00f"/></g>)svg");
  EXPECT_THAT(painted.at(10, 10), Near(std::array{255, 0, 0, 128}));
  // Were each square made faint by itself, red would show through here and the alpha would be
  // about 191, not 128.
  EXPECT_THAT(painted.at(45, 45), Near(std::array{0, 0, 255, 128}));
}

TEST(SvgPainter, SpreadsGradientsOverTheBoxOfWhatTheyPaint) {
  // The first stops of "across" and "ball" have no offset and count as 0.
  const SvgDefinitions definitions{
      {"across",
       R"svg(<linearGradient id="across"><stop stop-color="#f00"/>)svg"
       R"svg(<stop offset="1" stop-color="#00f" stop-opacity=".5"/></linearGradient>)svg"},
      {"fixed",
       R"svg(<linearGradient id="fixed" gradientUnits="userSpaceOnUse" x2="0" y2="100">)svg"
       R"svg(<stop offset="50%" stop-color="#f00"/><stop offset="50%" stop-color="#00f"/>)svg"
       R"svg(</linearGradient>)svg"},
      {"ball", R"svg(<radialGradient id="ball" r=".5"><stop stop-color="#fff"/>)svg"
               R"svg(<stop offset="1" stop-color="#000"/></radialGradient>)svg"},
  };
  const Painted across(R"svg(<rect x="50" width="50" height="10" fill="url(#across)"/>)svg",
                       definitions);
  // The gradient starts at the rect's left edge, 50, and not at the edge of the surface.
  EXPECT_THAT(across.at(50, 5), Near(kRed));
  // The centre of this pixel is 99.5, or 0.99 of the way, where the opacity is 1 - 0.5 * 0.99 =
  // 0.505, and that is 129 of 255.
  EXPECT_THAT(across.at(99, 5), Near(std::array{0, 0, 255, 129}));

  const Painted fixed(R"svg(<rect x="0" y="40" width="10" height="20" fill="url(#fixed)"/>)svg",
                      definitions);
  EXPECT_THAT(fixed.at(5, 45), kRed);
  // The change comes at 50 in the drawing's own units. Measured in boxes, a y2 of 100 would reach
  // so far that the whole rect stayed red.
  EXPECT_THAT(fixed.at(5, 55), kBlue);

  const Painted ball(R"svg(<rect width="100" height="40" fill="url(#ball)"/>)svg", definitions);
  EXPECT_GT(ball.at(50, 20)[0], 240);
  // The circle is stretched to the box, 50 across and 20 down from the centre, so black is nearly
  // reached at the top edge as well as at the right one. Here the way is 18.5 / 20 = 0.925, which
  // leaves about 19.
  EXPECT_LT(ball.at(50, 1)[0], 20);
  EXPECT_LT(ball.at(99, 20)[0], 20);

  const Painted missing(R"svg(<rect width="10" height="10" fill="url(#nowhere)"/>)svg",
                        definitions);
  // A reference to an unknown id paints nothing, not the black that a shape without a fill gets.
  EXPECT_THAT(missing.at(5, 5), kClear);
}

TEST(SvgPainter, ClipsToEveryShapeOfAClipPathTogetherUntilTheGroupEnds) {
  const SvgDefinitions definitions{
      {"two", R"svg(<clipPath id="two"><rect width="20" height="20"/>)svg"
              R"svg(<circle cx="10" cy="10" r="10" transform="translate(60 60)"/></clipPath>)svg"}};
  const Painted painted(R"svg(<g clip-path="url(#two)" transform="translate(10 0)">)svg"
                        R"svg(<rect width="100" height="100" fill="#f00"/></g>)svg"
                        R"svg(<rect x="40" width="10" height="10" fill="#00f"/>)svg",
                        definitions);
  // The group's move carries the clip with it: the square now covers 10 to 30, and the circle is
  // centred on 80, 70.
  EXPECT_THAT(painted.at(15, 15), kRed);
  EXPECT_THAT(painted.at(80, 70), kRed);
  // Inside the square as it was defined, but left of it once moved.
  EXPECT_THAT(painted.at(5, 15), kClear);
  EXPECT_THAT(painted.at(40, 40), kClear);
  // Inside the circle's box but about 12 from its centre, with a radius of 10.
  EXPECT_THAT(painted.at(71, 61), kClear);
  // Neither the clip nor the move reaches what follows the group.
  EXPECT_THAT(painted.at(45, 5), kBlue);
  // Would be blue if the group's move of 10 were still in force.
  EXPECT_THAT(painted.at(55, 5), kClear);
}

TEST(SvgPainter, StrokesWithDashesCapsAndJoins) {
  const Painted dashed(R"svg(<path d="M0 10H100" stroke="#00f" stroke-width="4")svg"
                       R"svg( stroke-dasharray="10" stroke-dashoffset="5"/>)svg");
  // The single 10 serves for dash and gap alike. Starting 5 into a dash, the line is drawn from 0
  // to 5, left out to 15 and drawn again to 25.
  EXPECT_THAT(dashed.at(2, 10), kBlue);
  EXPECT_THAT(dashed.at(10, 10), kClear);
  EXPECT_THAT(dashed.at(20, 10), kBlue);
  const Painted capped(
      R"svg(<path d="M20 50H80" stroke="#00f" stroke-width="20" stroke-linecap="square"/>)svg");
  // A square cap adds half the stroke's width, 10, so the line begins at 10 and not at 20.
  EXPECT_THAT(capped.at(12, 50), kBlue);
  EXPECT_THAT(capped.at(5, 50), kClear);
}

TEST(SvgPainter, DrawsWhatItCanOfMarkupItDoesNotFollow) {
  // A flattened shape, an unknown element with content and a broken tag draw nothing, and do not
  // stop what comes after them.
  const Painted painted(
      R"svg(<rect width="50" height="50" transform="scale(0)" fill="#00f"/>)svg"
      R"svg(<text x="0" y="10"><rect width="50" height="50" fill="#00f"/></text>)svg"
      R"svg(<rect width="oops" fill="#00f"/><rect x="60" width="40" height="40"/>)svg"
      R"svg(<g fill="#f00"><rect y="60" width="40" height="40"/>)svg");
  // Covers both the flattened rect and the one inside the text element, which is skipped with its
  // content. A scale of 0 cannot be inverted, and cairo stops drawing for good once given such a
  // matrix, so it must not reach the context.
  EXPECT_THAT(painted.at(20, 20), kClear);
  // Alpha alone is checked, because this rect names no fill and comes out in the default black.
  EXPECT_EQ(painted.alpha(80, 20), 255);
  // The group is not closed before the markup ends, yet its content is painted with its fill.
  EXPECT_THAT(painted.at(20, 80), kRed);
  // Tags, quotes and paths cut off midway, and ends of groups that were not begun: the painter
  // must return and leave the pixel clear.
  for (const std::string_view broken :
       {"<rect x=\"1", "<path d='M0 0L10", "<<>>", "</g></g>", "<g"}) {
    EXPECT_EQ(Painted(broken).alpha(5, 5), 0) << broken;
  }
}

}  // namespace
}  // namespace latchkey
