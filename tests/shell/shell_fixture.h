#pragma once

#include <gmock/gmock.h>

#include "shell/main_clip.h"
#include "tests/support/fake_device.h"
#include "tests/support/fake_library.h"
#include "tests/support/fake_services.h"
#include "tests/support/pointer.h"

namespace latchkey::shell {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The whole shell on fakes, played with a pointer. Each `start` is a new run on the same store.
class ShellTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 34, kIntro = 3700;

  void start() {
    stage.root().remove_children();
    shell = &stage.root().add<Main>(device, Services{adverts, rating, network}, library, kit);
  }
  void start_at_title() {
    start();
    stage.advance(kIntro);
  }
  void start_at_level_select() {
    start_at_title();
    finger.tap("play_btnm");
  }
  void start_in_level(int level) {
    start_at_level_select();
    enter(level);
  }

  void turn_to(const std::string& tile) {
    while (!finger.reaches(tile)) {
      finger.tap("nextlevel");
      stage.advance(500);
    }
  }
  void enter(int level) {
    const std::string tile = "S" + std::to_string(level);
    turn_to(tile);
    finger.tap(tile);
    stage.advance(2 * kFrame);
  }
  /// Sends the hosted level to a label, and lets the shell notice.
  void view(std::string_view label) {
    finger.get("gameMc").go_to(label);
    stage.advance(kFrame);
  }

  std::string screen() const { return std::string(shell->label()); }
  std::string coins() const { return finger.text("totmc/totalcoins"); }
  const nlohmann::json& saved() const { return store.flushes.back(); }

  /// Checks that no write had the new balance without the goods, or the goods without it.
  void expect_saved_together(int balance, const std::string& goods, const nlohmann::json& value) {
    const nlohmann::json::json_pointer path(goods);
    EXPECT_EQ(saved()["coinPoint"], balance);
    for (const nlohmann::json& write : store.flushes) {
      EXPECT_EQ(write["coinPoint"] == balance, write.contains(path) && write[path] == value);
    }
  }

  testing::FakeDevice device;
  testing::FakeStore& store = device.store("room1");
  testing::FakeAdverts adverts;
  testing::FakeRating rating;
  testing::FakeNetwork network;
  testing::FakeLibrary library;
  kit::Kit kit{LATCHKEY_ART};
  Stage stage;
  testing::Pointer finger{stage};
  Main* shell = nullptr;
};

}  // namespace latchkey::shell
