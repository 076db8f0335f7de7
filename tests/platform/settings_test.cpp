/*
 * Checks how a settings file is read over a set of defaults, how its faults are reported, and
 * which addresses a device agrees to open. The settings tests write a small TOML file into a
 * scratch folder, pass it to read_settings and compare the whole result or the message thrown. The
 * address test goes through a WindowlessDevice, which records what would have been opened.
 */
#include <gmock/gmock.h>

#include "platform/addresses.h"
#include "platform/settings_file.h"
#include "platform/windowless_device.h"
#include "tests/support/scratch_folder.h"

namespace latchkey::platform {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

TEST(SettingsFile, SetsWhatItNamesAndKeepsTheRest) {
  const testing::ScratchFolder folder;
  // Inline tables and dotted keys are mixed on purpose: pages.second inside sharing must end up in
  // share_pages under "second".
  const auto file = folder.write("settings.toml", R"(
      links = {developer_page = "https://a.test", store_tiles = ["", "file:///b"]}
      walkthroughs = {2 = "", 30 = "http://c.test"}
      sharing = {game_address = "https://d.test", game_name = "E", pages.second = "https://f.test"}
      adverts = {banner_unit = "g", interstitial_unit = "h", rewarded_unit = ""}
      rating.store_identifier = "https://i.test"
      network = {probe_address = "http://j.test", probe_seconds = 2.5})");
  const Settings expected{.developer_page = "https://a.test",
                          .store_tiles = {"", "file:///b"},
                          .walkthroughs = {{1, "file:///1"}, {2, ""}, {30, "http://c.test"}},
                          .share_pages = {{"second", "https://f.test"}},
                          .game_address = "https://d.test",
                          .game_name = "E",
                          .banner_unit = "g",
                          .interstitial_unit = "h",
                          .rewarded_unit = "",
                          .store_identifier = "https://i.test",
                          .probe_address = "http://j.test",
                          .probe_seconds = 2.5};
  // Level 1 is not in the file and keeps its default, level 2 is replaced by an empty text, and
  // level 30 is added, so tables are merged key by key.
  EXPECT_EQ(read_settings(file, {.walkthroughs = {{1, "file:///1"}, {2, "file:///2"}}}), expected);
}

TEST(SettingsFile, TheExampleShowsTheDefaults) {
  Settings example = read_settings(LATCHKEY_EXAMPLE_SETTINGS);
  // A share page listed with an empty address would still be an entry, and the comparison with
  // Settings{} would fail on it.
  std::erase_if(example.share_pages, [](const auto& page) { return page.second.empty(); });
  EXPECT_EQ(example, Settings{});
}

TEST(SettingsFile, AFaultIsOneLineWithFileKeyAndWhatWasExpected) {
  // Each line is paired with a part of its message. The limits are tried just past their ends: a
  // fourth tile, level 31, and 0 seconds. A nan compares false with every number, so it must be
  // refused although it is not "at most 0". A file address is accepted for links but not for the
  // probe.
  const std::pair<const char*, const char*> faults[] = {
      {"colour = 1", R"("colour"; expected one of: links, )"},
      {"adverts.baner_unit = 'a'", R"("baner_unit"; expected one of: banner_unit, )"},
      {"adverts.banner_unit = true", R"(expected a text for "banner_unit")"},
      {"links = 'a'", R"(expected a table for "links")"},
      {"links.developer_page = 'steam://run'", R"(file address for "developer_page")"},
      {"links.store_tiles = ['', '', '', '']", R"(at most 3 addresses for "store_tiles")"},
      {"links.store_tiles = ['shop']", R"(file address for "store_tiles")"},
      {"walkthroughs.31 = ''", R"("31"; expected a level from 1 to 30)"},
      {"network.probe_address = 'file:///a'", R"(https address for "probe_address")"},
      {"network.probe_seconds = 0", R"(above 0 for "probe_seconds")"},
      {"network.probe_seconds = nan", R"(above 0 for "probe_seconds")"},
      {"[links", "expected ']'"}};
  const testing::ScratchFolder folder;
  for (const auto& [line, message] : faults) {
    const auto file = folder.write("settings.toml", std::string("\n") + line + "\n");
    EXPECT_THAT([&] { read_settings(file); },
                ThrowsMessage<std::exception>(AllOf(StartsWith(file.string() + ":2: "),
                                                    HasSubstr(message), Not(HasSubstr("\n")))));
  }
}

TEST(Addresses, OnlyWebAndFileAddressesAreOpened) {
  WindowlessDevice device;
  // Two of these nine are opened. The scheme may be in capitals and the rest is passed on
  // unchanged, but a scheme with no host, a line break inside or an empty text is refused.
  for (const char* address : {"http://a.test", "HTTPS://b.test/?c=$(d)", "javascript:e()", "--help",
                              "ssh://f.test", "/bin/sh", "https://", "http://g\nh", ""}) {
    device.open_address(address);
  }
  // The space and the # must be escaped, since a bare # would begin a fragment and cut the path
  // short; the slashes stay.
  device.open_address(file_address("/my games/#1.html"));
  const WindowlessDevice::Record record = device.take_record();
  EXPECT_THAT(record.opened, ElementsAre("http://a.test", "HTTPS://b.test/?c=$(d)",
                                         "file:///my%20games/%231.html"));
  // One trace for each of the seven addresses refused.
  EXPECT_THAT(record.trace, SizeIs(7));
}

}  // namespace
}  // namespace latchkey::platform
