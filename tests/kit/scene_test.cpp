/*
 * Tests how scene markup becomes pictures, from the formulas in its attributes to whole figures
 * with puzzles, controls and hotspots. Most tests build a Kit on the real art folder and give it a
 * short piece of markup. They then compare bounds or picture keys, so no image has to be stored.
 * Two of them build the same scene in two ways and expect the same result from both.
 */
#include <gmock/gmock.h>

#include "kit/kit.h"
#include "kit/scene/formula.h"
#include "kit/scene/source.h"
#include "runtime/cairo_handles.h"

namespace latchkey::kit {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::filesystem::path kArt = std::filesystem::path(LATCHKEY_SHARE) / "art";

// Fills in a formula from four known facts. For any other name the lookup gives null, which is how
// {h} below comes to be a bad value.
std::string filled(std::string_view text) {
  const Facts known{{"w", "10"}, {"order", "3"}, {"list", "a b c"}, {"none", ""}};
  return fill_in(text, [&](std::string_view name) {
    return known.contains(name) ? &known.find(name)->second : nullptr;
  });
}

TEST(Formula, Values) {
  // Some cases rest on rules that are easy to break. Subtraction goes from left to right, (10 - 3)
  // - 2 = 5, and a remainder takes the sign of the divisor, so -1 % 4 is 3. List places count from
  // 1 and wrap round: in "a b c", 2 is b, 4 is a again and 0 is c. An empty text counts as false,
  // "and" binds tighter than "or", "or" gives 1 instead of its operand, and angles are in degrees.
  const std::pair<const char*, const char*> cases[] = {
      {"M{-w/2} {1 + 2 * w}z", "M-5 21z"},
      {"{w - 3 - 2}", "5"},
      {"{-1 % 4}", "3"},
      {"{w / 3 * 3}", "10"},
      {"{list[2]}{list[4]}{list[0]}", "bac"},
      {"{none[1]}", ""},
      {"{w > 5 and not none ? 'yes' : 'no'}", "yes"},
      {"{w >= 10}{w <= 9}{w < 11}{w>10}{w != 10}{w == 10}{list == 'a b c'}", "1010011"},
      {"{not order}{1 and 0 or 2}", "01"},
      {"{0 or order}", "1"},
      {"{find(list, 'c') + len(list)}", "6"},
      {"{sum('1 2 4', 2)} {most('1 7 4')}", "3 7"},
      {"{cos(90)}", "0"}};
  for (const auto& [formula, value] : cases) EXPECT_EQ(filled(formula), value) << formula;
  // Apart from the unknown name, these are broken syntax, a list used as a number, too few
  // arguments and a division by zero. Each must throw, not give some value.
  for (const char* bad : {"{h}", "{w +}", "{w", "{list * 2}", "{min(1)}", "{(w}", "{list[1/0]}",
                          "{w = 1}", "{w !}"}) {
    EXPECT_THROW(filled(bad), BadValue) << bad;
  }
}

TEST(Scene, FaultsNameTheirLine) {
  const Kit kit(kArt);
  const std::pair<const char*, const char*> faults[] = {
      {R"(<rect width="5" height="5" fill="wod"/>)", "expected a material"},
      {R"(<rect width="5" height="5" class="wood"/>)", "unknown attribute \"class\""},
      {R"(<glow radius="5"/>)", "unknown attribute \"radius\""},
      {R"(<path d="M0 0L5"/>)", "expected a number"},
      {R"svg(<circle r="5" fill="url(#none)"/>)svg", "to be defined before it is used"},
      {R"(<define name="a"><a/></define><a/>)", "to come to an end"},
      {"<g></rect>", "mismatch"},
      // Of two faults, the first is told, though the later element may have been expanded first.
      {"<rect width=\"5\" height=\"5\" fill=\"wod\"/>\n<rect fill=\"ink\" class=\"a\"/>",
       "expected a material"}};
  for (const auto& [markup, message] : faults) {
    const std::string scene = std::string("<svg>\n") + markup + "</svg>";
    EXPECT_THAT([&] { kit.figure(Source("scene.svg", scene), {}); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("scene.svg:2: "), HasSubstr(message))));
  }
}

/// A shape that reached outside its box would be cut off, or missing from a strip of the screen.
TEST(Scene, AShapeStaysWithinTheBoxWorkedOutForIt) {
  const Kit kit(kArt);
  for (
      const char* markup :
      {R"(<path d="M0 0q20-60 40 0t-80 0c0 30 9 9 20 20s40 10 0 30z"/>)",
       R"(<path d="m-20 0 9 9a30 30 0 1 1 5 0"/>)", R"(<path d="M-30 0a8 20 0 0160 0"/>)",
       R"(<path d="M-30 0H30" stroke="ink" stroke-width="20" stroke-linecap="square"/>)",
       R"svg(<g rotate="30" scale="2 1"><rect transform="skewX(30)" width="20" height="20"/></g>)svg",
       R"(<text font-size="30" text-anchor="start">Wg</text>)"}) {
    const PicturePtr picture = kit.picture(markup);
    // Without extents the recording surface has no edge, so ink that falls outside the shape's box
    // is recorded instead of cut off.
    const Surface ink(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    picture->paint(Context(cairo_create(ink.get())).get(), Rect::around({}, 600, 600));
    Rect drawn;
    cairo_recording_surface_ink_extents(ink.get(), &drawn.x, &drawn.y, &drawn.width, &drawn.height);
    // An empty drawing would lie within any box and pass the next check for nothing.
    EXPECT_FALSE(drawn.empty()) << markup;
    // The part of the ink inside the box, with 2 units of leeway on each side, must be all of the
    // ink.
    EXPECT_EQ(drawn.intersected(picture->bounds().grown(2)), drawn) << markup;
  }
}

TEST(Scene, SlotContentSeesItsOwnFilesNames) {
  const Kit kit(kArt);
  const PicturePtr picture = kit.picture(R"(<define name="box" w="1"><slot h="{w + 6}"/></define>
      <let w="40"/><box><rect width="{w}" height="{h}"/></box>)");
  // Two different values of w meet here. The slot's h is worked out with the w of the definition,
  // 1 + 6 = 7, while the rect's width uses the w of the scene, 40.
  EXPECT_EQ(picture->bounds(), (Rect{0, 0, 40, 7}));
}

// A scene's elements are expanded side by side, and must come together as if expanded in turn,
// which they are within a group.
TEST(Scene, ElementsExpandedSideBySideMakeTheFigureThatTheyMakeInTurn) {
  const Kit kit(kArt);
  const std::string elements = R"svg(<let w="40"/>
      <linearGradient id="dusk" x2="0" y2="1"><stop stop-color="sky"/><stop offset="1"/></linearGradient>
      <rect width="{w}" height="10" fill="url(#dusk)"/>
      <if test="{w > 30}"><circle r="5" fill="ink"/></if><else><circle r="50"/></else>
      <puzzle of="a"><rect width="8" height="8" fill="sky"/>
        <control name="k" w="10" h="10" faces="2"><rect width="{frame}" height="2"/></control></puzzle>
      <puzzle of="a" x="100"><rect width="3" height="3"/></puzzle>
      <hotspot to="b" w="10" h="10"/><hotspot to="c" x="50" w="10" h="10"/>
      <front><rect y="20" width="30" height="5"/></front><circle r="2" fill="ink"/>)svg";
  const Staging staging{.puzzles = {{"a", {}}}, .live = {"a"}};
  const Figure apart = kit.figure(Source("a.svg", "<svg>" + elements + "</svg>"), staging);
  // The group around the same elements is what makes them expand in turn.
  const Figure in_turn = kit.figure(Source("b.svg", "<svg><g>" + elements + "</g></svg>"), staging);
  EXPECT_EQ(apart.back->key(), in_turn.back->key());
  EXPECT_EQ(apart.front->key(), in_turn.front->key());
  // The width of 40 shows that the let reached the rect and that the circle of radius 50 in the
  // else was left out. The shapes of puzzle a are not counted, since a live puzzle's parts are
  // kept apart.
  EXPECT_EQ(apart.back->bounds(), (Rect{0, 0, 40, 10}));
  const auto keys = [](const Figure& figure) {
    std::vector<std::size_t> keys;
    for (const Part& part : figure.puzzles.at("a")) {
      for (const PicturePtr& face : part.faces) keys.push_back(face->key());
    }
    return keys;
  };
  EXPECT_EQ(keys(apart), keys(in_turn));
  // One face for the first rect, two for the control and one for the rect of the second puzzle
  // element, which adds to the same puzzle.
  EXPECT_EQ(keys(apart).size(), 4);
  // A control's faces are drawn side by side too.
  const Part& control = apart.puzzles.at("a").at(1);
  ASSERT_EQ(control.name, "k");
  // The rect is as wide as the number of its frame, so each face must have been drawn with its
  // own.
  EXPECT_EQ(control.faces.at(0)->bounds().width, 1);
  EXPECT_EQ(control.faces.at(1)->bounds().width, 2);
  ASSERT_EQ(apart.hotspots.size(), 2);
  EXPECT_EQ(apart.hotspots[1].to, "c");
}

TEST(Scene, ALivePartMovesAsItsStillDoes) {
  const Kit kit(kArt);
  const Source scene("scene.svg", R"(<svg><puzzle of="a" x="300" y="200" scale="2">
      <move dx="30" turn="90" pivot="5 0"><move sy=".5"><rect width="20" height="10"/></move></move>
      </puzzle></svg>)");
  // The still has the finished movement drawn into it, and the live part below must come to the
  // same place when its two motions are applied at their end.
  const Rect still = kit.figure(scene, {.puzzles = {{"a", {{"progress", "1"}}}}}).back->bounds();
  const Part part =
      kit.figure(scene, {.puzzles = {{"a", {}}}, .live = {"a"}}).puzzles.at("a").at(0);
  const Rect live =
      (part.motions[0].stage_pose(1) * part.motions[1].stage_pose(1))(part.faces[0]->bounds());
  EXPECT_NEAR(live.x, still.x, 1e-6);
  EXPECT_NEAR(live.y, still.y, 1e-6);
  // The rect is 20 by 10. Squeezed to half its height it is 20 by 5, turned by 90 degrees 5 by 20,
  // and at scale 2 it is 10 wide.
  EXPECT_NEAR(live.width, 10, 1e-6);
}

}  // namespace
}  // namespace latchkey::kit
