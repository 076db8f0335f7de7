#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/top_clip.h"
#include "tests/support/fake_device.h"
#include "tools/player/player.h"

namespace latchkey::engine {

inline const std::filesystem::path kShare = LATCHKEY_SHARE;

/// One change to a file of the sampler level. With `from` empty, the file is left out.
struct Edit {
  std::string file, from, to;
};

/// A copy of the level in tests/engine/sampler, with changes, for as long as this lasts.
class SamplerFolder {
 public:
  explicit SamplerFolder(const std::vector<Edit>& edits = {});
  ~SamplerFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};

/// A play of the sampler level, begun and standing on its first view.
class Sampler : public ::testing::Test {
 protected:
  void SetUp() override { begin(); }
  void begin(const std::vector<Edit>& edits = {});
  /// Begins a play of the level in that folder instead.
  void begin(const std::filesystem::path& folder, int number);

  /// Does the steps of the solution that come before the first one on that view, and goes there.
  void play_up_to(const std::string& view);
  /// Does the solution's steps on those views, in that order.
  void play(const Names& views);
  void press(const std::string& control, int times = 1);
  bool flag(std::string_view name) const { return game->var().is_set(name); }
  /// What is in the inventory, from left to right.
  Names inventory();
  /// The sounds played since this was last called.
  Names heard() { return std::exchange(device.sounds, {}); }

  testing::FakeDevice device;
  Stage stage;
  GameClip* game = nullptr;
  std::optional<tools::Player> player;
};

}  // namespace latchkey::engine
