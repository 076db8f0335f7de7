/*
 * Checks an address again and again with HTTP requests on the stage's timers, and reports when its
 * reachability changes. The first monitor that can work also opens a netlink socket, which is read
 * once a second and leads to the change callback.
 */
#include "platform/http_network.h"

#include <linux/rtnetlink.h>
#include <sys/socket.h>

#include <utility>

#include "platform/http_request.h"

namespace latchkey::platform {
namespace {

constexpr int kAnswerMilliseconds = 30, kAnnouncementMilliseconds = 1000;

// Alternates between a pause and a request: ask_after starts the request, look_for_answer returns
// to it every 30 ms until it has an outcome, and then the next pause begins. So the requests of
// one monitor never overlap.
class HttpMonitor : public Monitor {
 public:
  HttpMonitor(Stage& stage, Time time, std::string address, double every_seconds,
              std::function<void(bool)> status)
      : address_(std::move(address)),
        pause_(every_seconds * 1000),
        patience_(time == Time::simulated ? kAnswerMilliseconds : 0),
        status_(std::move(status)),
        timer_(stage) {
    ask_after(0);
  }

 private:
  void ask_after(double milliseconds) {
    timer_.after(milliseconds, [this] {
      request_.emplace(address_);
      look_for_answer();
    });
  }

  void look_for_answer() {
    // In simulated time each look may block for 30 real milliseconds, which gives the server time
    // to answer; in real time the patience is 0 and the stage is not held up.
    const std::optional<bool> outcome = request_->outcome(patience_);
    if (!outcome) return timer_.after(kAnswerMilliseconds, [this] { look_for_answer(); });
    request_.reset();
    // Even a pause of 0 becomes 30 ms.
    ask_after(std::max<double>(pause_, kAnswerMilliseconds));
    // The first outcome is reported whatever it is, since available_ starts empty; after that only
    // a change is. Outcomes of true, true, false make two calls.
    if (std::exchange(available_, outcome) != outcome) status_(*outcome);
  }

  std::string address_;
  double pause_;
  std::chrono::milliseconds patience_;
  std::function<void(bool)> status_;
  Timer timer_;
  std::optional<HttpRequest> request_;
  std::optional<bool> available_;
};

}  // namespace

std::unique_ptr<Monitor> HttpNetwork::monitor(const std::string& address, double every_seconds,
                                              std::function<void(bool)> status) {
  if (address.empty() || !HttpRequest::possible()) return std::make_unique<Monitor>();
  // Later monitors share the socket that the first one opened.
  if (!announcements_) listen_to_kernel();
  return std::make_unique<HttpMonitor>(stage_, time_, address, every_seconds, std::move(status));
}

void HttpNetwork::listen_to_kernel() {
  // Joining or leaving a network gives the machine an address, or takes one away.
  const sockaddr_nl topics{.nl_family = AF_NETLINK,
                           .nl_groups = RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR};
  announcements_.emplace(socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE));
  if (bind(announcements_->get(), reinterpret_cast<const sockaddr*>(&topics), sizeof topics) == 0) {
    timer_.after(kAnnouncementMilliseconds, [this] { read_announcements(); });
  }
}

void HttpNetwork::read_announcements() {
  timer_.after(kAnnouncementMilliseconds, [this] { read_announcements(); });
  bool any = false;
  // The messages are not parsed. Reading one byte discards the rest of its datagram, so the loop
  // empties the queue, and several announcements make one call.
  for (char unread; recv(announcements_->get(), &unread, 1, MSG_DONTWAIT) > 0;) any = true;
  if (any && changed_) changed_();
}

}  // namespace latchkey::platform
