#include "runtime/workers.h"

#include <algorithm>

namespace latchkey {

Workers::Workers() {
  constexpr unsigned kMostThreads = 16;
  for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency(), kMostThreads); ++i) {
    threads_.emplace_back([this](std::stop_token stop) {
      std::unique_lock lock(mutex_);
      while (jobs_waiting_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        work_off_queue(lock);
      }
    });
  }
}

void Workers::run(std::vector<Job> jobs) {
  std::unique_lock lock(mutex_);
  queue_.assign(jobs.rbegin(), jobs.rend());
  // The caller takes a job too, so no more threads are woken than there are others.
  for (std::size_t i = 1; i < std::min(queue_.size(), threads_.size() + 1); ++i) {
    jobs_waiting_.notify_one();
  }
  work_off_queue(lock);
  all_done_.wait(lock, [this] { return running_ == 0; });
}

void Workers::work_off_queue(std::unique_lock<std::mutex>& lock) {
  while (!queue_.empty()) {
    const Job job = std::move(queue_.back());
    queue_.pop_back();
    ++running_;
    lock.unlock();
    job();
    lock.lock();
    // Only the caller waits for this; the threads sleep on until there is work again.
    if (--running_ == 0) all_done_.notify_one();
  }
}

}  // namespace latchkey
