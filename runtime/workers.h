#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace latchkey {

/// A few threads that share batches of jobs with those who give them. Several threads may give
/// batches at once, and a job may give one of its own. The threads last, as starting them for each
/// batch would cost more than many a batch.
class Workers {
 public:
  using Job = std::function<void()>;

  explicit Workers(unsigned threads);

  /// The threads that drawing, building scenes and checking levels share: as many as the machine
  /// has cores, counting the one that gives the jobs, up to sixteen. One set of threads keeps one
  /// set of heaps, where each would otherwise make its own.
  static Workers& shared();

  /// Ends the threads and starts as many new ones, so that the freed memory that each keeps to hand
  /// goes back to the heaps. Only while no batch is running.
  void renew();

  /// The number of jobs that can run at once.
  int width() const { return int(threads_.size()) + 1; }
  /// Returns when all the jobs are done. The jobs must not throw.
  void run(std::vector<Job> jobs);

 private:
  struct Batch {
    std::vector<Job> jobs;
    std::size_t taken = 0, done = 0;
  };

  /// Does the next job of the batch.
  void do_one(Batch& batch, std::unique_lock<std::mutex>& lock);
  void start(std::size_t threads);

  std::mutex mutex_;
  std::condition_variable_any jobs_waiting_;
  std::condition_variable batch_done_;
  std::vector<Batch*> batches_;  ///< Those with jobs not yet taken, the latest last.
  std::vector<std::jthread> threads_;
};

}  // namespace latchkey
