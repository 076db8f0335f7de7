/*
 * Runs the whole game on a windowless device and gets about its shell by tapping named buttons,
 * advancing the clock after each tap so that the screen can change. The usual order is
 * go_to_level_select, turn_to and load, and turn_to already includes the first. Loops that look
 * for a way through menus and dialogs give up with an exception after about a hundred tries.
 */
#include "tools/session/session.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "level21/top_clip.h"
#include "platform/folders.h"

namespace latchkey::tools {
namespace {

// Returns the device so that it can run inside the initialiser of game_, putting the coins in the
// store before the game is constructed.
Device& with_coins(Device& device) {
  device.store("room1").data()["coinPoint"] = 5000;
  return device;
}

/// The topmost clip of that name that a press can reach; dialogs share their buttons' names.
const Clip* reachable(const testing::Pointer& pointer, const Clip& clip, std::string_view name) {
  if (!clip.visible) return nullptr;
  if (clip.name == name && pointer.reach(clip)) return &clip;
  // Children are searched last to first, so of several buttons with one name the one in front is
  // found.
  for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
    if (const Clip* found = reachable(pointer, **child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Session::Session(Settings settings)
    : device_(std::move(settings), {}, 0), game_(with_coins(device_)) {}

Session::Session(Settings settings, const std::filesystem::path& data_folder, int day)
    : device_(std::move(settings), data_folder, day), game_(device_) {}

bool Session::tap_first(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const Clip* button = reachable(pointer_, stage().root(), name)) {
      pointer_.tap(*button);
      return true;
    }
  }
  return false;
}

void Session::close_dialogs() {
  for (int tries = 0; tap_first({"no_btn", "close_bt", "closebt", "close"}); ++tries) {
    if (tries > 100) throw std::runtime_error("a dialog does not close");
    stage().advance(600);
  }
}

void Session::go_to_level_select() {
  for (int tries = 0; !pointer_.reaches("earn_bt"); ++tries) {
    if (tries > 100) throw std::runtime_error("there is no way to level select");
    // The menu's own close button is left out: the way to level select is through it.
    tap_first({"no_btn", "close_bt", "close", "levelSelect", "Menu_bt", "play_btnm"});
    // Time passes even if nothing could be tapped, so a transition gets the chance to finish
    // before the next try.
    stage().advance(600);
  }
  stage().advance(600);
}

void Session::turn_to(int level) {
  go_to_level_select();
  const std::string tile = fmt::format("S{}", level);
  while (!pointer_.reaches(tile)) {
    // A tile left of the stage has a negative x and lies on an earlier page; otherwise the pages
    // turn forward.
    pointer_.tap(pointer_.get(tile).bounds().x < 0 ? "prevlevel" : "nextlevel");
    stage().advance(600);
  }
}

// The tile has to be within reach already, as turn_to leaves it. If no game clip appears, the
// device's trace becomes the error text.
Clip& Session::load(int level) {
  pointer_.tap(fmt::format("S{}", level));
  stage().advance(70);
  if (Clip* game = pointer_.find("gameMc")) return *game;
  throw std::runtime_error(fmt::format("{}", fmt::join(device_.take_record().trace, "\n")));
}

std::vector<int> engine_levels() {
  std::vector<int> levels;
  for (int level = 1; level <= kLevelCount; ++level) {
    // Numbers are padded to two digits, so level 7 is looked for in levels/level07; numbers
    // without a folder are skipped.
    const auto folder = platform::share_folder() / fmt::format("levels/level{:02}", level);
    if (level != level21::kLevelNumber && std::filesystem::exists(folder)) levels.push_back(level);
  }
  return levels;
}

}  // namespace latchkey::tools
