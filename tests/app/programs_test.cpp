// Runs the built programs, as an outside script would.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "runtime/cairo_handles.h"
#include "tests/support/scratch_folder.h"

namespace latchkey::app {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

/// The node with that value for `key`, or null.
const json* find(const json& node, const char* key, const json& value) {
  // Searches depth first and tests a node before its children, so the outermost match wins. Every
  // node visited must have both `key` and "children", as `at` throws otherwise. The pointer leads
  // into the tree passed in, which must outlive it.
  if (node.at(key) == value) return &node;
  for (const json& child : node.at("children")) {
    if (const json* found = find(child, key, value)) return found;
  }
  return nullptr;
}

/// The sanitizers' options, which a program built with them needs in an empty environment too.
std::string sanitizer_options() {
  std::string options;
  // Each option that is set becomes " NAME='value'", with the space in front, so that the result
  // can follow HOME directly and may be empty.
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) options += fmt::format(" {}='{}'", name, value);
  }
  return options;
}

// Each test gets a folder of its own, which serves as home and working directory. Files stay there
// between the runs of one test, except that `out` and `errors` are written afresh by each run.
class Programs : public ::testing::Test {
 protected:
  /// Runs it in `home`, with no display, and returns its exit status.
  int run(std::string_view command) const {
    // Only the folder of the programs is quoted. The command itself is left to the shell, which
    // splits its options and obeys redirections such as the "<commands" that `probe` adds.
    const std::string line =
        fmt::format("cd '{}' && env -i HOME=\"$PWD\"{} '{}'/{} >out 2>errors", home.path().string(),
                    sanitizer_options(), LATCHKEY_PROGRAMS, command);
    // The result of `system` is a wait status, not an exit code. An end other than an ordinary
    // exit gives -1, which no test expects.
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<json> probe(std::string_view commands, std::string_view options = "") const {
    // The commands go through a file to standard input, and each line of output is parsed as one
    // JSON reply. A bad exit status is reported without stopping, so the replies can still be
    // looked at.
    home.write("commands", commands);
    EXPECT_EQ(run(fmt::format("probe {} <commands", options)), 0) << home.read("errors");
    std::vector<json> replies;
    std::istringstream lines(home.read("out"));
    for (std::string line; std::getline(lines, line);) replies.push_back(json::parse(line));
    return replies;
  }

  testing::ScratchFolder home;
};

TEST_F(Programs, TheProbeShowsTheTreeAndWhatAPressWouldReach) {
  // One reply comes for each command, in order, so the indices below are those of the commands.
  // The points at x 212 and y 330 or 330.5 lie in the play button, which spans 107 to 317 across
  // and 299 to 361 down.
  const auto replies = probe("wait 4000\ntree\nat 212 330.5\nat -1 0\ndown 212 330\ntree\n");
  ASSERT_EQ(replies.size(), 6u);
  EXPECT_EQ(replies[0], json::parse(R"({"sounds": [], "opened": [], "trace": []})"));
  const json& title_page = replies[1]["tree"];
  const json *play = find(title_page, "name", "play_btnm"),
             *shell = find(title_page, "label", "mainpage");
  ASSERT_TRUE(play && shell);
  EXPECT_EQ(play->at("bounds"), json({107, 299, 210, 62}));
  // The ids run from the innermost clip out to the root. A point off the stage gives an empty
  // list.
  EXPECT_EQ(replies[2]["ids"], json({play->at("id"), shell->at("id"), title_page["id"]}));
  EXPECT_EQ(replies[3]["ids"], json::array());
  EXPECT_TRUE(find(replies[5]["tree"], "text", "Coin-50"));
  EXPECT_EQ(json::parse(home.read(".local/share/latchkey/room1.json"))["coinPoint"], 10);
}

TEST_F(Programs, ABadCommandGetsAnErrorAndChangesNothing) {
  const std::vector<std::string> bad = {
      "",        "jump",     "down 212",   "down 212 330 1", "down 212x 330",    "up nan 1", "\xff",
      "wait -1", "wait inf", "wait 1e300", "back now",       "shot no/such.png", "shot"};
  // The replies are one for the wait, one for the first tree, one for each bad line, even the
  // empty one, and one for the last tree: 13 + 3 = 16. So the reply to `bad[i]` is at i + 2.
  const auto replies = probe(fmt::format("wait 4000\ntree\n{}\ntree\n", fmt::join(bad, "\n")));
  ASSERT_EQ(replies.size(), bad.size() + 3);
  for (std::size_t i = 0; i < bad.size(); ++i) {
    EXPECT_TRUE(replies[i + 2].contains("error") && replies[i + 2].contains("trace")) << bad[i];
  }
  // Whole replies are compared, so a bad line that moved the clock or pressed something would show
  // as a difference in the tree.
  EXPECT_EQ(replies[1], replies.back());
}

TEST_F(Programs, TheProbeShootsAtItsSizeAndEndsWhenTheGameQuits) {
  // The press ends the program, so the tree after it gets no reply and three remain of four
  // commands. The space in the file name shows that `shot` takes the rest of its line as the name.
  const auto replies = probe("back\nshot a b.png\ndown 314 306\ntree\n", "--size 400x300");
  EXPECT_EQ(replies.size(), 3u);
  const Surface shot(cairo_image_surface_create_from_png((home.path() / "a b.png").c_str()));
  EXPECT_EQ(cairo_image_surface_get_width(shot.get()), 400);
  EXPECT_EQ(cairo_image_surface_get_height(shot.get()), 300);
}

TEST_F(Programs, TheUsersSettingsAreReadAndWhatIsOpenedIsReportedOnce) {
  home.write(".config/latchkey/settings.toml", "links.developer_page = 'https://makers.test'");
  // The link is reported in the reply to the release, at index 2, and is gone from the next one.
  const auto replies = probe("wait 4000\ndown 212 404\nup 212 404\nleave\n");
  EXPECT_EQ(replies.at(2)["opened"], json::array({"https://makers.test"}));
  EXPECT_EQ(replies.at(3)["opened"], json::array());
}

TEST_F(Programs, BadOptionsAndSettingsAreOneLineAndAFailure) {
  // This is sound TOML with the wrong type, so the complaint comes from checking the settings and
  // not from parsing them.
  home.write("bad.toml", "adverts = 1");
  const std::pair<const char*, const char*> faults[] = {
      {"latchkey --fast", "--fast"},
      {"latchkey --data", "--data"},
      {"latchkey --data bad.toml", "--data: expected a folder"},
      {"latchkey --settings none.toml", "none.toml: expected a settings file"},
      {"latchkey --settings bad.toml", R"(bad.toml:1: expected a table for "adverts")"},
      {"probe --size 800", "--size: expected WxH"},
      {"probe --size 0x480", "--size: expected WxH"}};
  // The file names in the commands are relative and are found because `run` first changes to the
  // home folder. Counting newlines proves that nothing is printed beside the message.
  for (const auto& [command, message] : faults) {
    EXPECT_EQ(run(command), 1) << command;
    EXPECT_THAT(home.read("errors"), HasSubstr(message));
    EXPECT_EQ(std::ranges::count(home.read("errors"), '\n'), 1) << command;
  }
}

TEST_F(Programs, HelpAndVersionNeedNoDisplay) {
  EXPECT_EQ(run("latchkey --help"), 0);
  EXPECT_THAT(home.read("out"), HasSubstr("--settings FILE"));
  EXPECT_EQ(run("latchkey --version"), 0);
  EXPECT_THAT(home.read("out"), HasSubstr("Latchkey "));
}

TEST(DefaultSettings, GiveAWalkthroughOnlyToALevelThatHasItsPage) {
  const testing::ScratchFolder share;
  // An empty page is enough, since only its presence counts. `ElementsAre` also fails if any other
  // level gets an entry.
  const auto page = share.write("walkthroughs/level-7.html", "");
  EXPECT_THAT(default_settings(share.path()).walkthroughs,
              ElementsAre(Pair(7, "file://" + page.string())));
}

}  // namespace
}  // namespace latchkey::app
