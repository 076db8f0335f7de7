#pragma once

#include <filesystem>

#include "platform/descriptor.h"

namespace latchkey::platform {

/// Keeps a folder for this process alone while it lasts. Two games that wrote one folder's stores
/// would each write its own copy whole, and so undo what the other had bought. The lock is the
/// system's, and goes with the process however it ends.
class FolderLock {
 public:
  /// Makes the folder if it is not there. Throws one line if another process holds it.
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  Descriptor folder_;
};

}  // namespace latchkey::platform
