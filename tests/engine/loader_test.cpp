/*
 * Loads levels from edited copies of the sampler's folder and checks which edits are refused, with
 * what message, and which are allowed. An edit names a file, the text to replace and its
 * replacement, and each case gets a folder of its own, so faults cannot mix. The last two tests
 * load the level unedited and look at what is built from it: the pictures of its views and the
 * guide's hints.
 */
#include <fmt/format.h>

#include "tests/engine/sampler.h"

namespace latchkey::engine {
namespace {

TEST(Loader, RefusesABrokenLevelAndSaysWhere) {
  // Each edit makes a single fault, and the message should point to its place. The two huge
  // numbers would look valid if cut to 32 bits: 4294967299 is 2^32 + 3 and would become the 3 that
  // it replaces, and -4294967282 would become 14. So the range must be checked before narrowing.
  // The edit with only a file name stands for a level without that scene.
  const std::pair<Edit, const char*> faults[] = {
      {{"rules.toml", "view = \"p6\"", "view = \"p30\""}, "rules.toml:21: unknown view \"p30\""},
      {{"rules.toml", "[\"check1\"]", "[\"check9\"]"}, "rules.toml:21: unknown flag \"check9\""},
      {{"rules.toml", "[\"key1\"]", "[\"key2\"]"}, "unknown item \"key2\""},
      {{"rules.toml", "[2, 1, 3]", "[2, 1, 4]"}, "rules.toml:24: expected no target beyond"},
      {{"rules.toml", "[2, 1, 3]", "\"213\""}, "rules.toml:24: expected a list of whole numbers"},
      {{"rules.toml", "[2, 1, 3]", "[2, 1, 4294967299]"},
       "rules.toml:24: expected a list of whole numbers from -2147483648 to 2147483647"},
      {{"rules.toml", "hint = \"Lock.\"", "input_on = -4294967282"},
       "rules.toml:29: expected a whole number from -2147483648 to 2147483647"},
      {{"rules.toml", "m-moon", "m-mole"}, "rules.toml:25: unknown prop \"m-mole\""},
      {{"rules.toml", "reward = \"pin1\"", "prize = \"pin1\""}, "rules.toml:28: unknown key"},
      {{"rules.toml", "moves = [[1, 2]]", "moves = [[1, 3]]"}, "from 1 to 3 cannot be made"},
      {{"rules.toml", "[\"check1\"]", "[\"code_puzz2\"]"}, "no way to win"},
      {{"rules.toml", "\"stick1_taken\"", "\"stick_taken\""}, "no way to win"},
      {{"rules.toml", "[clues]", "[clues"}, "rules.toml:9: "},
      {{"look.toml", "pin =", "peg ="}, "expected the item \"pin1\""},
      {{"scenes/p1.svg", "<dials/>", "<dails/>"}, "p1.svg:5: unknown prop \"dails\""},
      {{"scenes/p1.svg", "<dials/>", "<dial/>"}, "to have the control \"b2\""},
      {{"scenes/p1.svg", "<dials/>", "<when flag=\"check1\"><when flag=\"x\"/></when>"},
       "unknown flag \"x\""},
      {{"scenes/p1.svg", "p5 p6", "p10 p6"}, "p1.svg:3: the rules have no such way to \"p10\""},
      {{"scenes/p1.svg", "p7\" x=\"390\"", "p7\" x=\"290\""},
       "p1.svg:3: the close-up \"p6\" shows a working part of \"p7\" in full"},
      {{"scenes/p2.svg", "x=\"130\" y=\"200\"><reward/>",
        "x=\"230\" y=\"200\"><rect x=\"-20\" y=\"-20\" width=\"40\" height=\"40\"/><reward/>"},
       "p2.svg:2: the close-up \"p11\" shows a working part of \"p10\" in full"},
      {{"scenes/p4.svg", "paper2", "paper3"}, "unknown item \"paper3\""},
      {{"scenes/p16.svg"}, "expected a scene or a hotspot for \"p16\""}};
  // The level is built inside the lambda because the constructor is what throws. Only part of the
  // message is compared, so some cases leave out the file and line.
  for (const auto& [edit, message] : faults) {
    const SamplerFolder folder({edit});
    EXPECT_THAT([&] { Level(kShare / "art", folder.path); },
                ::testing::ThrowsMessage<kit::ContentError>(::testing::HasSubstr(message)));
  }
}

TEST(Loader, LetsACloseUpShowANeighboursLockCutByTheFrameOrTooSmallToReadAndAnyReward) {
  // These are the near misses of the faults above. The neighbour's lock is refused at x 290 but
  // allowed at 370, where the frame cuts it, and at 290 when drawn at a tenth of its size. The
  // reward alone may lie at x 230, where the test above adds a rectangle to it and is refused.
  const Edit edits[] = {{"scenes/p1.svg", "p7\" x=\"390\"", "p7\" x=\"370\""},
                        {"scenes/p1.svg", "p7\" x=\"390\"", "p7\" x=\"290\" scale=\".1\""},
                        // A reward is never something to work, wherever it lies.
                        {"scenes/p2.svg", "p10\" x=\"130\"", "p10\" x=\"230\""}};
  for (const Edit& edit : edits) {
    const SamplerFolder folder({edit});
    EXPECT_NO_THROW(Level(kShare / "art", folder.path)) << edit.to;
  }
}

TEST(Scenery, MakesAViewAgainForAnotherCamera) {
  const Level level(kShare / "art", kShare / "levels/level01");
  kit::Staging staging = level.staging(Var(level.rules()));
  const PicturePtr plain = level.scenery().figure("p1", staging).back;
  // Nothing else changes between the two calls, so a different key can come only from the camera.
  // With equal keys, the two pictures could not be told apart by key.
  staging.camera = Matrix::translation({40, 0});
  EXPECT_NE(level.scenery().figure("p1", staging).back->key(), plain->key());
}

TEST(Guide, TellsEachPuzzlesAnswerInViewOrder) {
  const Level level(kShare / "art", kShare / "levels/level01");
  const LevelGuide guide(level);
  // The order is by number and not by text, though the names alone would not show it, as "p10"
  // sorts before "p6" as text.
  EXPECT_EQ(guide.hinted_views(), (Names{"p6", "p8", "p10", "p12", "p13", "p14", "p15", "p16",
                                         "p17", "p19", "p20", "p21", "p22", "p23"}));
  const kit::Hint hint = guide.hint("p10");
  // The one argument is used twice, so the code is expected as 1, 3 and 6 with the kit's gap
  // between the digits.
  EXPECT_THAT(hint.sentence, ::testing::HasSubstr(fmt::format("1{0}3{0}6", kit::kCodeGap)));
  // Stops the test here if the list is empty, since its first entry is read next. The clue to p10
  // lies in another view, p4.
  ASSERT_EQ(hint.where.size(), 1u);
  EXPECT_EQ(hint.where[0].view, "p4");
  EXPECT_EQ(hint.where[0].rings.size(), 1u);
}

}  // namespace
}  // namespace latchkey::engine
