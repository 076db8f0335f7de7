/*
 * Checks that one process at a time can use a data folder, with a forked child as the other game.
 */
#include "platform/folder_lock.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>

#include "platform/windowless_device.h"
#include "tests/support/scratch_folder.h"

namespace latchkey::platform {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(FolderLock, KeepsADataFolderForOneGameUntilItsProcessEndsHoweverItEnds) {
  const testing::ScratchFolder scratch;
  const std::filesystem::path data = scratch.path() / "new/data";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t other_game = fork();
  if (other_game == 0) {
    const WindowlessDevice device({}, data);
    (void)!write(ready[1], "!", 1);
    // Keeps the child, and with it the device, alive until it is killed.
    pause();
  }
  char byte;
  // Blocks until the child has its device; without this the parent might take the folder first.
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_THAT([&] { WindowlessDevice device({}, data); },
              ThrowsMessage<std::runtime_error>(
                  HasSubstr("another game is playing from " + data.string())));
  EXPECT_NO_THROW(WindowlessDevice({}, scratch.path() / "other"));

  kill(other_game, SIGKILL);
  // Waits until the killed process is really gone.
  waitpid(other_game, nullptr, 0);
  {
    const WindowlessDevice device({}, data);
    // The lock also holds against a second one within the same process.
    EXPECT_THROW(FolderLock{data}, std::runtime_error);
  }
  EXPECT_NO_THROW(FolderLock{data});
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace latchkey::platform
