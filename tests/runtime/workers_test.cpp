#include "runtime/workers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace latchkey {
namespace {

// Four threads give batches at the same time, and each of their jobs gives a batch of its own.
TEST(Workers, EveryJobOfBatchesGivenAtOnceOrFromWithinJobsIsDoneBeforeItsGiverGoesOn) {
  constexpr int kGivers = 4, kJobs = 8;
  Workers workers(3);
  std::atomic<int> done = 0, given_back_early = 0;
  const Workers::Job outer = [&] {
    std::atomic<int> mine = 0;
    workers.run(std::vector<Workers::Job>(kJobs, [&] {
      ++mine;
      ++done;
    }));
    if (mine != kJobs) ++given_back_early;
  };
  {
    std::vector<std::jthread> givers;
    for (int i = 0; i < kGivers; ++i) {
      givers.emplace_back([&] { workers.run(std::vector(kJobs, outer)); });
    }
  }
  EXPECT_EQ(done, kGivers * kJobs * kJobs);
  EXPECT_EQ(given_back_early, 0);
}

/// A number that no other thread has had, where a thread's identifier may be that of one that
/// ended.
int serial_of_this_thread() {
  static std::atomic<int> next = 0;
  thread_local const int serial = next++;
  return serial;
}

// A batch as wide as the workers, whose jobs wait until all have started, needs every thread.
std::set<int> threads_of_a_full_batch(Workers& workers) {
  std::mutex mutex;
  std::condition_variable all_started;
  std::set<int> threads;
  workers.run(std::vector<Workers::Job>(std::size_t(workers.width()), [&] {
    std::unique_lock lock(mutex);
    threads.insert(serial_of_this_thread());
    all_started.notify_all();
    all_started.wait_for(lock, std::chrono::seconds(5),
                         [&] { return int(threads.size()) == workers.width(); });
  }));
  threads.erase(serial_of_this_thread());
  return threads;
}

TEST(Workers, AreAsManyAfterRenewingButNoneOfThemTheSame) {
  Workers workers(3);
  const std::set<int> before = threads_of_a_full_batch(workers);
  workers.renew();
  const std::set<int> after = threads_of_a_full_batch(workers);
  EXPECT_EQ(before.size(), 3);
  EXPECT_EQ(after.size(), 3);
  EXPECT_TRUE(std::ranges::none_of(after, [&](int thread) { return before.contains(thread); }));
}

}  // namespace
}  // namespace latchkey
