#pragma once

#include <optional>

#include "platform/descriptor.h"
#include "platform/timer.h"
#include "runtime/services.h"

namespace latchkey::platform {

/// What the stage's time is.
enum class Time {
  real,
  /// Far faster than a server can answer. So while a request is out it is held to real time.
  simulated,
};

/// Reachability by HTTP requests, and changes of network as the kernel announces them. It looks at
/// both on the stage's timers, and does nothing at all until it has an address to monitor, nor
/// without libcurl.
class HttpNetwork : public Network {
 public:
  HttpNetwork(Stage& stage, Time time) : stage_(stage), time_(time), timer_(stage) {}

  std::unique_ptr<Monitor> monitor(const std::string& address, double every_seconds,
                                   std::function<void(bool available)> status) override;
  void on_change(std::function<void()> changed) override { changed_ = std::move(changed); }

 private:
  void listen_to_kernel();
  void read_announcements();

  Stage& stage_;
  Time time_;
  Timer timer_;
  std::optional<Descriptor> announcements_;
  std::function<void()> changed_;
};

}  // namespace latchkey::platform
