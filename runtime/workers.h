#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace latchkey {

/// A few threads that share a batch of drawing jobs with the caller. They last, because a thread's
/// first text costs it a font set-up.
class Workers {
 public:
  using Job = std::function<void()>;

  Workers();

  /// The number of jobs that can run at once.
  int width() const { return int(threads_.size()) + 1; }
  /// Returns when all the jobs are done.
  void run(std::vector<Job> jobs);

 private:
  void work_off_queue(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable_any jobs_waiting_;
  std::condition_variable all_done_;
  std::vector<Job> queue_;
  int running_ = 0;
  std::vector<std::jthread> threads_;
};

}  // namespace latchkey
