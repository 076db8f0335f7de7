#include "runtime/workers.h"

#include <gtest/gtest.h>

#include <atomic>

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

}  // namespace
}  // namespace latchkey
