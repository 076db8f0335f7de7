/*
 * Runs the mixer with SDL's audio driver chosen through the environment, so no sound hardware is
 * needed, and checks both what plays and what is traced.
 */
#include "platform/mixer.h"

#include <gmock/gmock.h>

#include "platform/folders.h"
#include "tests/support/fake_device.h"

namespace latchkey::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Mixer, PlaysEffectsOverMusicUntilAllIsStopped) {
  // Has to be set before the Mixer is built.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::FakeDevice device;
  Mixer mixer(share_folder() / "sounds", device);
  mixer.play_music("bgsnd", "music-tide");
  // A missing sound asked for twice is traced once, and the next sound still plays.
  for (const char* name : {"no-such-sound", "no-such-sound", "collect"}) mixer.play(name);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_NE(Mix_GetChunk(0), nullptr);
  mixer.stop_all();
  EXPECT_FALSE(Mix_PlayingMusic() || Mix_Playing(0));
  EXPECT_THAT(device.traces, ElementsAre(HasSubstr("no-such-sound")));
}

TEST(Mixer, WithoutASoundDeviceSaysSoOnceAndIsSilent) {
  // No driver has this name, so audio cannot be opened; the three calls that follow must add no
  // further trace.
  setenv("SDL_AUDIODRIVER", "none-at-all", 1);
  testing::FakeDevice device;
  Mixer mixer(share_folder() / "sounds", device);
  mixer.play("collect");
  mixer.play_music("bgsnd", "music-tide");
  mixer.stop_all();
  EXPECT_THAT(device.traces, ElementsAre(HasSubstr("Cannot play any sound")));
}

}  // namespace
}  // namespace latchkey::platform
