#include "platform/engine/jobs.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "platform/engine/engine.h"

namespace engine {

namespace {
constexpr int kMostThreads = 4;
constexpr int kWorkerNice = 10;
}

Jobs::Jobs(int threads)
    : threads_(threads > 0 ? threads : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads)) {}

Jobs::~Jobs() {
  {
    std::lock_guard lock(mutex_);
    queue_.clear();
  }
  for (auto& w : workers_) w.request_stop();
  wake_.notify_all();
  workers_.clear();  // joins
}

void Jobs::Run(ObjectId owner, Work work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({owner, std::move(work)});
    if (workers_.size() < static_cast<size_t>(threads_))
      workers_.emplace_back([this](std::stop_token stop) { Worker(stop); });
  }
  wake_.notify_one();
}

void Jobs::Worker(std::stop_token stop) {
#ifdef __linux__
  // Background work yields to the frame loop: a nicer priority for this thread alone.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
#endif
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    lock.unlock();
    Completion completion = job.work ? job.work() : Completion{};
    lock.lock();
    --running_;
    if (completion) done_.push_back({job.owner, std::move(completion)});
    idle_.notify_all();
  }
}

void Jobs::Deliver(Engine& engine) {
  std::vector<Done> arrived;
  {
    std::unique_lock lock(mutex_);
    if (waitEachFrame_) idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
    arrived.swap(done_);
  }
  for (Done& d : arrived)
    if (!d.owner.Valid() || engine.Resolve(d.owner)) d.completion();
}

size_t Jobs::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + running_ + done_.size();
}

void Jobs::WaitIdle(Engine& engine) {
  // A completion may queue the next job (a chain), so wait until nothing is left.
  while (Pending() > 0) {
    {
      std::unique_lock lock(mutex_);
      idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
    }
    Deliver(engine);
  }
}

}  // namespace engine
