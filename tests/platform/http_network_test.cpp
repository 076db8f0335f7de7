/*
 * Tests the monitor that asks an address at intervals and reports whether it is available. A small
 * server on loopback answers from its own thread with the status the test has set, and counts
 * requests, while the stage advances the time. Reports are collected in order, so both missing and
 * surplus ones show.
 */
#include "platform/http_network.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>

#include <atomic>
#include <thread>

namespace latchkey::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A web server on loopback. Until it is started, it lets callers in and never answers them.
class Server {
 public:
  // Atomic because the test and the server's thread both use them.
  std::atomic<int> status = 200, requests = 0;

  Server() {
    socklen_t size = sizeof place_;
    auto* const place = reinterpret_cast<sockaddr*>(&place_);
    EXPECT_EQ(bind(socket_.get(), place, size), 0);
    // No port was given, so the system chose a free one; it is read back here for `address()`.
    getsockname(socket_.get(), place, &size);
    listen(socket_.get(), 4);
  }
  ~Server() { stop(); }

  std::string address() const { return fmt::format("http://127.0.0.1:{}", ntohs(place_.sin_port)); }
  void start() {
    thread_ = std::jthread([this] {
      // `accept` fails once `stop` has shut the socket down, which ends the loop and lets the
      // thread be joined.
      for (int caller; (caller = accept(socket_.get(), nullptr, nullptr)) >= 0;) {
        answer(Descriptor(caller));
      }
    });
  }
  void stop() { shutdown(socket_.get(), SHUT_RDWR); }

 private:
  void answer(const Descriptor& caller) {
    char request[1024];
    recv(caller.get(), request, sizeof request, 0);
    ++requests;
    const auto reply = fmt::format("HTTP/1.1 {} -\r\nContent-Length: 2\r\n\r\nhi", status.load());
    // Without MSG_NOSIGNAL a caller that has already hung up would end the test process with
    // SIGPIPE.
    send(caller.get(), reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  sockaddr_in place_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  Descriptor socket_{socket(AF_INET, SOCK_STREAM, 0)};
  // Declared last and so destroyed first: the thread is joined before the socket it uses is
  // closed.
  std::jthread thread_;
};

class HttpNetworkTest : public ::testing::Test {
 protected:
  // Keeps a proxy set in the environment from being asked for the loopback address.
  HttpNetworkTest() { setenv("no_proxy", "127.0.0.1", 1); }

  std::unique_ptr<Monitor> monitor(Network& network, const std::string& address) {
    return network.monitor(address, 10, [this](bool available) { reports.push_back(available); });
  }

  Server server;
  Stage stage;
  std::vector<bool> reports;
};

TEST_F(HttpNetworkTest, ReportsTheFirstResultAndEveryChangeUntilTheMonitorEnds) {
  HttpNetwork network(stage, Time::simulated);
  server.start();
  auto running = monitor(network, server.address());
  stage.advance(25'000);
  // At one request every 10 seconds, 25 seconds hold those at 0, 10 and 20. Three equal results
  // make one report.
  EXPECT_EQ(server.requests, 3);
  EXPECT_THAT(reports, ElementsAre(true));

  // 503 counts as unavailable and the redirect 301 as available, so each brings a change and a
  // report.
  for (const int status : {503, 301}) {
    server.status = status;
    stage.advance(10'000);
  }
  EXPECT_THAT(reports, ElementsAre(true, false, true));

  running.reset();
  stage.advance(60'000);
  // Three requests and the two just made; the minute after the reset adds none.
  EXPECT_EQ(server.requests, 5);

  server.stop();
  running = monitor(network, server.address());
  stage.advance(5000);
  // A new monitor reports its first result afresh, here false because the server has stopped.
  EXPECT_THAT(reports, ElementsAre(true, false, true, false));
}

TEST_F(HttpNetworkTest, ASilentServerHoldsNoFrameUp) {
  HttpNetwork network(stage, Time::real);
  // The server has not been started: it accepts the connection but stays silent.
  const auto running = monitor(network, server.address());
  // Had any frame waited for it, the request would have timed out and been reported.
  stage.advance(10'000);
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(HttpNetworkTest, WithoutAnAddressNothingIsReported) {
  HttpNetwork network(stage, Time::simulated);
  const auto running = monitor(network, "");
  stage.advance(60'000);
  EXPECT_THAT(reports, IsEmpty());
}

}  // namespace
}  // namespace latchkey::platform
