#pragma once

#include <sys/resource.h>

#include <csignal>

namespace latchkey::testing {

/// While it lasts, a file of this process, or of one that it starts, is cut off after a few
/// bytes, and `reaction` gets the signal for that.
class FullDisk {
 public:
  explicit FullDisk(sighandler_t reaction, rlim_t bytes = 8)
      : handler_(std::signal(SIGXFSZ, reaction)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit tight{bytes, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  sighandler_t handler_;
  rlimit usual_;
};

}  // namespace latchkey::testing
