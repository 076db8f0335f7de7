/*
 * Probes the address from the settings and shows the notice while the latest report says that it
 * can't be reached. A change of network starts a new probe, and the reports of each go through
 * announce_status.
 */
#include "shell/network_notice.h"

#include <fmt/format.h>

#include "kit/controls.h"

namespace latchkey::shell {

NetworkNotice::NetworkNotice(Stage& stage, Context& context, Network& network, Action available)
    : Clip(stage, "netcheck"),
      device_(context.device),
      network_(network),
      available_(std::move(available)) {
  visible = false;
  input = Input::off;
  move_to({400, 88});
  picture = context.kit.picture("<offline-plate/>");
  kit::add_text(*this, {}, "No connection", {24, -10}, kit::heading_style(20));
  kit::add_text(*this, {}, "Please check your network.", {24, 12}, kit::body_style(15));

  network_.on_change([this] {
    device_.trace("network change");
    monitor_connection();
  });
  monitor_connection();
}

void NetworkNotice::monitor_connection() {
  const Settings& settings = device_.settings();
  // The assignment destroys the monitor held before, so one probe at most is kept, however often
  // the network changes.
  monitor_ = network_.monitor(settings.probe_address, settings.probe_seconds,
                              [this](bool available) { announce_status(available); });
}

void NetworkNotice::announce_status(bool available) {
  device_.trace(fmt::format("Status change. Current status: {}", available));
  // Set before the action runs: the shell's try_gate refuses to go on while the notice is visible.
  visible = !available;
  if (available) available_();
}

}  // namespace latchkey::shell
