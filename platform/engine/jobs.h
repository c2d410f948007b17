#pragma once
// Work off the frame loop: a job runs on a worker thread and hands back a completion that
// runs on the main thread during a frame (phase 5), and only while its owner object lives.
// Jobs touch nothing of the engine: they work on what they captured and return a closure.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/handle.h"

namespace engine {

class Engine;

class Jobs {
 public:
  using Completion = std::function<void()>;
  using Work = std::function<Completion()>;

  // threads <= 0: up to four, fewer on small machines. Workers start with the first job.
  explicit Jobs(int threads = 0);
  // Waits for running jobs; queued ones and undelivered completions are dropped.
  ~Jobs();
  Jobs(const Jobs&) = delete;
  Jobs& operator=(const Jobs&) = delete;

  // An owner of ObjectId{} (none) has its completion run whatever happened meanwhile.
  void Run(ObjectId owner, Work work);
  // Main thread: runs the completions that arrived, in arrival order.
  void Deliver(Engine& engine);
  // On: every delivery first waits for the jobs started so far, so a run on a simulated
  // clock (headless) gets each answer at the same frame every time.
  void SetWaitEachFrame(bool on) { waitEachFrame_ = on; }
  // Jobs queued, running or waiting for delivery.
  size_t Pending() const;
  // Blocks until every job has finished, then delivers (tests and tools).
  void WaitIdle(Engine& engine);

 private:
  struct Job {
    ObjectId owner;
    Work work;
  };
  struct Done {
    ObjectId owner;
    Completion completion;
  };
  void Worker(std::stop_token stop);

  int threads_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  std::vector<Done> done_;
  size_t running_ = 0;
  bool waitEachFrame_ = false;
  std::vector<std::jthread> workers_;
};

}  // namespace engine
