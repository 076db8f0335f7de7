#include "runtime/workers.h"

#include <algorithm>

namespace latchkey {

Workers::Workers() {
  constexpr unsigned kMostThreads = 16;
  for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency(), kMostThreads); ++i) {
    threads_.emplace_back([this](std::stop_token stop) {
      std::unique_lock lock(mutex_);
      while (changed_.wait(lock, stop, [this] { return !queue_.empty(); })) work_off_queue(lock);
    });
  }
}

void Workers::run(std::vector<Job> jobs) {
  std::unique_lock lock(mutex_);
  queue_.assign(jobs.rbegin(), jobs.rend());
  if (queue_.size() > 1) changed_.notify_all();
  work_off_queue(lock);
  changed_.wait(lock, [this] { return running_ == 0; });
}

void Workers::work_off_queue(std::unique_lock<std::mutex>& lock) {
  while (!queue_.empty()) {
    const Job job = std::move(queue_.back());
    queue_.pop_back();
    ++running_;
    lock.unlock();
    job();
    lock.lock();
    if (--running_ == 0) changed_.notify_all();
  }
}

}  // namespace latchkey
