#pragma once

#include <memory>

#include "runtime/services.h"
#include "shell/context.h"

namespace latchkey::shell {

/// Watches the network, and shows while the probed address cannot be reached. It stops nothing:
/// presses go through it.
class NetworkNotice : public Clip {
 public:
  /// `available` is called at every report that the address can be reached.
  NetworkNotice(Stage& stage, Context& context, Network& network, Action available);

 private:
  void monitor_connection();
  void announce_status(bool available);

  Device& device_;
  Network& network_;
  Action available_;
  std::unique_ptr<Monitor> monitor_;
};

}  // namespace latchkey::shell
