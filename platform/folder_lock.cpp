/*
 * Makes a folder if need be and takes an exclusive lock on it, which holds while the descriptor
 * stays open.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

namespace latchkey::platform {

namespace {

int open_folder(const std::filesystem::path& folder) {
  std::error_code ignored;  // If it cannot be made, opening it says why.
  std::filesystem::create_directories(folder, ignored);
  // O_CLOEXEC keeps the descriptor from programs that this one starts: an inherited copy would
  // hold the lock after the game has ended.
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(open_folder(folder)) {
  if (!folder_.is_open()) {
    throw std::runtime_error(fmt::format("cannot open {}: {}", folder.string(), strerror(errno)));
  }
  // With LOCK_NB a lock held elsewhere fails at once with EWOULDBLOCK, rather than waiting for its
  // release.
  if (flock(folder_.get(), LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error(
        errno == EWOULDBLOCK ? fmt::format("another game is playing from {}", folder.string())
                             : fmt::format("cannot lock {}: {}", folder.string(), strerror(errno)));
  }
}

}  // namespace latchkey::platform
