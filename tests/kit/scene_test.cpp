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

std::string filled(std::string_view text) {
  const Facts known{{"w", "10"}, {"order", "3"}, {"list", "a b c"}, {"none", ""}};
  return fill_in(text, [&](std::string_view name) {
    return known.contains(name) ? &known.find(name)->second : nullptr;
  });
}

TEST(Formula, Values) {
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
      {"<g></rect>", "mismatch"}};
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
    const Surface ink(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    picture->paint(Context(cairo_create(ink.get())).get(), Rect::around({}, 600, 600));
    Rect drawn;
    cairo_recording_surface_ink_extents(ink.get(), &drawn.x, &drawn.y, &drawn.width, &drawn.height);
    EXPECT_FALSE(drawn.empty()) << markup;
    EXPECT_EQ(drawn.intersected(picture->bounds().grown(2)), drawn) << markup;
  }
}

TEST(Scene, SlotContentSeesItsOwnFilesNames) {
  const Kit kit(kArt);
  const PicturePtr picture = kit.picture(R"(<define name="box" w="1"><slot h="{w + 6}"/></define>
      <let w="40"/><box><rect width="{w}" height="{h}"/></box>)");
  EXPECT_EQ(picture->bounds(), (Rect{0, 0, 40, 7}));
}

TEST(Scene, ALivePartMovesAsItsStillDoes) {
  const Kit kit(kArt);
  const Source scene("scene.svg", R"(<svg><puzzle of="a" x="300" y="200" scale="2">
      <move dx="30" turn="90" pivot="5 0"><move sy=".5"><rect width="20" height="10"/></move></move>
      </puzzle></svg>)");
  const Rect still = kit.figure(scene, {.puzzles = {{"a", {{"progress", "1"}}}}}).back->bounds();
  const Part part =
      kit.figure(scene, {.puzzles = {{"a", {}}}, .live = {"a"}}).puzzles.at("a").at(0);
  const Rect live =
      (part.motions[0].stage_pose(1) * part.motions[1].stage_pose(1))(part.faces[0]->bounds());
  EXPECT_NEAR(live.x, still.x, 1e-6);
  EXPECT_NEAR(live.y, still.y, 1e-6);
  EXPECT_NEAR(live.width, 10, 1e-6);
}

}  // namespace
}  // namespace latchkey::kit
