#include "runtime/workers.h"

#include <algorithm>

namespace latchkey {

Workers::Workers(unsigned threads) { start(threads); }

Workers& Workers::shared() {
  static Workers threads(std::clamp(std::thread::hardware_concurrency(), 1u, 16u) - 1);
  return threads;
}

void Workers::renew() {
  const std::size_t threads = threads_.size();
  threads_.clear();
  start(threads);
}

void Workers::start(std::size_t threads) {
  for (std::size_t i = 0; i < threads; ++i) {
    threads_.emplace_back([this](std::stop_token stop) {
      std::unique_lock lock(mutex_);
      // The latest batch first, as one that was given by a job holds that job up.
      while (jobs_waiting_.wait(lock, stop, [this] { return !batches_.empty(); })) {
        do_one(*batches_.back(), lock);
      }
    });
  }
}

void Workers::run(std::vector<Job> jobs) {
  if (jobs.empty()) return;
  Batch batch{std::move(jobs)};
  std::unique_lock lock(mutex_);
  batches_.push_back(&batch);
  // The giver takes a job too, so no more threads are woken than there are others.
  for (std::size_t i = 1; i < std::min(batch.jobs.size(), threads_.size() + 1); ++i) {
    jobs_waiting_.notify_one();
  }
  while (batch.taken < batch.jobs.size()) do_one(batch, lock);
  batch_done_.wait(lock, [&] { return batch.done == batch.jobs.size(); });
}

void Workers::do_one(Batch& batch, std::unique_lock<std::mutex>& lock) {
  const Job& job = batch.jobs[batch.taken++];
  if (batch.taken == batch.jobs.size()) std::erase(batches_, &batch);
  lock.unlock();
  job();
  lock.lock();
  if (++batch.done == batch.jobs.size()) batch_done_.notify_all();
}

}  // namespace latchkey
