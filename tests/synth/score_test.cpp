/*
 * Parses one small tune of two parts, then a table of copies that are each spoilt in one place.
 * The intact text has to parse, and each spoilt one has to throw a std::runtime_error whose
 * message starts with the file's name, the line of the mistake and the complaint.
 */
#include "tools/synth/score.h"

#include <gmock/gmock.h>

namespace latchkey::synth {
namespace {

constexpr std::string_view kGoodScore = R"(bar_seconds = 1
[[part]]
instrument = "harp"
steps = 2
bars = [
  "C4 - | D4 .",
  "E4+G4 F#4>A4",
]
[[part]]
instrument = "bass"
steps = 1
bars = ["C2"]
)";

// Some mistakes belong to a whole part, and are reported at its "[[part]]" line, 9, not at the
// bars.
TEST(Score, AMistakeIsRefusedWithItsFileAndLine) {
  const struct {
    std::string good, bad, error;
  } mistakes[] = {
      {"steps = 2", "steps = = 2", "4: "},
      {"bar_seconds = 1", "", "1: expected the key \"bar_seconds\""},
      {"bar_seconds = 1", "bar_seconds = 0", "1: expected \"bar_seconds\" to be from"},
      {"bar_seconds = 1", "loop = 1", "1: expected true or false"},
      {"steps = 1", "stops = 1", "11: expected one of"},
      {"harp", "kazoo", "3: expected an instrument"},
      {"D4 .", "D4", "6: expected 2 steps in the bar \"D4\""},
      {"C4 -", ". -", "6: expected a note before"},
      {"E4+G4", "- ", "7: expected a note before"},
      {"E4+G4", "E4+H4", "7: expected a note like"},
      {"F#4>A4", "F#4>", "7: expected a note like"},
      {"[\"C2\"]", "[]", "12: expected \"bars\" to be a list of strings"},
      {"C2", ".", "9: expected the part to have a note"},
      {"C2", "C2 | G2", "9: expected a number of bars that divides 3"},
  };
  // The harp has two bars in its first string and one in its second; the bass's single bar divides
  // 3.
  EXPECT_EQ(parse_score(kGoodScore, "tune.toml").bars(), 3);
  for (const auto& [good, bad, error] : mistakes) {
    std::string text(kGoodScore);
    // Only the first match is replaced. A `good` that is not in the score makes replace() throw
    // std::out_of_range, which ends the test.
    text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT(
        [&] { parse_score(text, "tune.toml"); },
        testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("tune.toml:" + error)));
  }
}

}  // namespace
}  // namespace latchkey::synth
