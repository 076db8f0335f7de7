/*
 * Sets up a whole level on a fake device and stage, with a simulated player to operate it, and
 * gives tests short ways to read the rules, the items and the saved flags.
 */
#pragma once

#include <gmock/gmock.h>

#include "level21/top_clip.h"
#include "tests/support/fake_device.h"
#include "tools/player21/player21.h"

namespace latchkey::level21 {

using nlohmann::json;

/// One run of the level, on a device whose saved game starts as given.
struct Play {
  // The store and settings are filled before the TopClip is added, so that it finds them when it
  // starts.
  explicit Play(json file = json::object(), Settings settings = {}) {
    store.values = std::move(file);
    device.configured = std::move(settings);
    module = stage.root().add<TopClip>(device, LATCHKEY_SHARE "/art",
                                       LATCHKEY_SHARE "/levels/level21", "The Tea Room");
  }

  const Rules& rules() const { return player.game().rules(); }
  const std::vector<int>& items() const { return player.game().data().items; }
  // A flag missing from the store reads as false.
  bool saved(const std::string& flag) const { return store.values.value(flag, false); }
  void take(const std::string& item) {
    player.perform({Step::Kind::take, rules().item(item).lies_in, item});
  }
  void give_answer() { player.give_answer(*rules().puzzles_on(player.view())[0]); }

  testing::FakeDevice device;
  // Refers into `device`, which must therefore be declared, and so built, before it.
  testing::FakeStore& store = device.store("abcd");
  Stage stage;
  Handle<TopClip> module;
  tools::Player21 player{stage};
};

/// A new game in its first room.
class Level21 : public ::testing::Test, protected Play {
 protected:
  Level21() { player.begin(); }
};

}  // namespace latchkey::level21
