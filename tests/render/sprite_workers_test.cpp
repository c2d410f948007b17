// The sprite workers' queue: batches keep their order, what a frame waits for is painted
// before it draws (by the frame itself when the workers are busy), the workers give way
// once the first frame is up, and a cache with a full queue goes cleanly.
#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#endif

#include "platform/render/sdl_handles.h"
#include "platform/render/sprite_cache.h"

namespace render::test {
namespace {

// What the workers painted, in order, and a gate holding the painter of "gate".
struct Painted {
  // Guards the fields below, which worker threads, the drawing thread and the test body share.
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> names;
  // Filled under the same lock as names, so niceness[i] belongs to names[i].
  std::vector<int> niceness;
  bool gateEntered = false, gateOpen = false;

  void Open() {
    std::lock_guard lock(mutex);
    gateOpen = true;
    changed.notify_all();
  }
  void WaitForGate() {
    std::unique_lock lock(mutex);
    // The predicate is checked before sleeping, so a painter that entered the gate earlier is not
    // missed.
    changed.wait(lock, [&] { return gateEntered; });
  }
  std::vector<std::string> Names() {
    std::lock_guard lock(mutex);
    return names;
  }
};

// The painter keeps its own shared_ptr, so it writes to the record it was made with even after the
// fixture swaps painted_ for a new one.
engine::SpriteDef Noted(const std::string& name, const std::shared_ptr<Painted>& painted) {
  return {name, {100, 100}, {0.5f, 0.5f}, {}, [name, painted](cairo_t* cr) {
            std::unique_lock lock(painted->mutex);
            if (name == "gate") {
              painted->gateEntered = true;
              painted->changed.notify_all();
              // Waiting releases the mutex, so another thread can paint and note its name
              // meanwhile. The gate's own name is added only once it opens.
              painted->changed.wait(lock, [&] { return painted->gateOpen; });
            }
            painted->names.push_back(name);
#if defined(__linux__)
            // On Linux a nice value belongs to a thread, and 0 means the calling one, so this
            // reads the priority of whichever thread is painting.
            painted->niceness.push_back(getpriority(PRIO_PROCESS, 0));
#endif
            cairo_set_source_rgba(cr, 1, 0.5, 0.2, 1);
            cairo_paint(cr);
          }, "test.shapes"};
}

class SpriteWorkersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.SetStderr(false);
    // A fatal failure in SetUp keeps the test body from running with a null renderer.
    ASSERT_NE(surface_, nullptr);
    ASSERT_NE(renderer_, nullptr);
  }
  std::vector<PaintJob> Jobs(const std::vector<std::string>& names, int side = 32) {
    std::vector<PaintJob> jobs;
    for (const std::string& name : names) jobs.push_back({Noted(name, painted_), side, side});
    return jobs;
  }
  // One worker, held painting the gate, so what is queued meanwhile waits in the queue.
  void HoldTheWorker(SpriteCache& cache) {
    cache.Paint(Jobs({"gate"}), 1);
    // Queuing alone is not enough: until the worker is inside the gate, it could still take a job
    // queued later.
    painted_->WaitForGate();
  }

  engine::Log log_;
  SurfacePtr surface_{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
  // Draws into surface_, so it is declared after it: made second, destroyed first.
  RendererPtr renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
  std::shared_ptr<Painted> painted_ = std::make_shared<Painted>();
};

TEST_F(SpriteWorkersTest, BatchesQueuedAtOnceKeepTheirOrderAndPaintingAheadGoesFirst) {
  using Calls = std::function<void(SpriteCache&)>;
  // Jobs runs when the call is made, not here, so the painters pick up the record of the current
  // case.
  const auto paint = [this](std::vector<std::string> names) {
    return [this, names](SpriteCache& c) { c.Paint(Jobs(names), 1); };
  };
  const auto ahead = [this](std::vector<std::string> names) {
    return [this, names](SpriteCache& c) { c.PaintAhead(Jobs(names)); };
  };
  struct Case {
    const char* name;
    std::vector<Calls> calls;
    std::vector<std::string> order;
  };
  // With the worker held, each order is settled in the queue. Ahead {x, y} then ahead {p, q} gives
  // p, q, x, y: the later batch goes in front but keeps its own order.
  const std::vector<Case> cases{
      {"one batch", {paint({"a", "b", "c", "d"})}, {"a", "b", "c", "d"}},
      {"ahead after a batch", {paint({"a", "b"}), ahead({"x", "y", "z"})}, {"x", "y", "z", "a", "b"}},
      {"a batch after ahead", {ahead({"x", "y"}), paint({"a", "b"})}, {"x", "y", "a", "b"}},
      {"ahead twice", {ahead({"x", "y"}), ahead({"p", "q"})}, {"p", "q", "x", "y"}},
      {"repeats skipped", {paint({"a", "b", "a"}), paint({"b", "c"})}, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Needs replacing before HoldTheWorker: the last case's record has its gate open and would
    // hold nobody.
    painted_ = std::make_shared<Painted>();
    SpriteCache cache(log_, 0);
    HoldTheWorker(cache);
    for (const Calls& call : c.calls) call(cache);
    // Must come before the wait below, which could not end while the gate's painter is blocked.
    painted_->Open();
    cache.WaitForPainting(renderer_.get());
    std::vector<std::string> order = c.order;
    order.insert(order.begin(), "gate");
    EXPECT_EQ(painted_->Names(), order);
  }
}

TEST_F(SpriteWorkersTest, WhatAFrameWaitsForIsAllPaintedWhenItDraws) {
  SpriteCache cache(log_, 0);
  std::vector<std::string> behind;
  for (int i = 0; i < 60; ++i) behind.push_back("behind" + std::to_string(i));
  cache.PaintAhead(Jobs({"ahead0", "ahead1"}, 96));
  cache.Paint(Jobs(behind, 96), 4);
  // Waited for: new ones, one queued behind the rest, one painted ahead.
  const std::vector<std::string> wanted{"new0", "new1", "new2", "behind59", "ahead1"};
  const std::vector<PaintJob> jobs = Jobs(wanted, 96);
  cache.PaintAndWait(renderer_.get(), jobs, 4);
  // Taken after the wait, so the check at the end shows that none of the lookups missed.
  const uint64_t misses = cache.Misses();
  for (const PaintJob& job : jobs) {
    SCOPED_TRACE(job.def.name);
    const TextureView view = cache.Get(renderer_.get(), job.def, 96, 96, 1);
    EXPECT_NE(view.texture, nullptr);
    EXPECT_FALSE(view.standIn);
  }
  EXPECT_EQ(cache.Misses(), misses);
}

TEST_F(SpriteWorkersTest, AWaitingFramePaintsItsOwnJobsWhileTheWorkersAreBusy) {
  SpriteCache cache(log_, 0);
  HoldTheWorker(cache);
  cache.Paint(Jobs({"other0", "other1"}), 1);
  const std::vector<PaintJob> jobs = Jobs({"mine0", "mine1", "mine2"});
  // The only worker is stuck in the gate, so a count of all three jobs means the calling thread
  // painted them.
  EXPECT_EQ(cache.PaintAndWait(renderer_.get(), jobs, 1), jobs.size());
  for (const PaintJob& job : jobs) EXPECT_FALSE(cache.Get(renderer_.get(), job.def, 32, 32, 1).standIn);
  EXPECT_EQ(painted_->Names(), (std::vector<std::string>{"mine0", "mine1", "mine2"})) << "the rest waits";
  painted_->Open();
  cache.WaitForPainting(renderer_.get());
}

TEST_F(SpriteWorkersTest, ACacheGoesCleanlyWithAFullQueueAndRastersNotCollected) {
  std::vector<std::string> queued;
  for (int i = 0; i < 200; ++i) queued.push_back("q" + std::to_string(i));
  {
    SpriteCache cache(log_, 0);
    HoldTheWorker(cache);
    cache.Paint(Jobs(queued), 1);
    painted_->Open();
  }
  // Read after the cache is destroyed. The gate's name counts too, so at most 198 of the 200
  // queued sprites may have been painted.
  EXPECT_LT(painted_->Names().size(), queued.size()) << "stopping gives up the queue";
}

#if defined(__linux__)
TEST_F(SpriteWorkersTest, WorkersPaintAtTheRunsPriorityUntilTheFirstFrameIsPresented) {
  const int base = getpriority(PRIO_PROCESS, 0);
  SpriteCache cache(log_, 0);
  cache.Paint(Jobs({"first"}), 2);
  // Finishing "first" before EndFrame keeps it at the starting priority and at index 0.
  cache.WaitForPainting(renderer_.get());
  cache.EndFrame(1);
  cache.Paint(Jobs({"later0", "later1", "later2"}), 2);
  cache.WaitForPainting(renderer_.get());
  std::lock_guard lock(painted_->mutex);
  ASSERT_EQ(painted_->niceness.size(), 4u);
  EXPECT_EQ(painted_->niceness[0], base);
  // 19 is the highest nice value on Linux: base 0 gives 10, base 12 gives 19 rather than 22. Two
  // workers may finish in any order, so the name is printed.
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(painted_->niceness[i], std::min(base + 10, 19)) << painted_->names[i];
}

// A run kept to some cores (a container's share, taskset) counts those, not the machine's.
TEST(UsableCoresTest, CountsTheCoresTheThreadMayRunOn) {
  int cores = 0;
  // The affinity call changes only the calling thread, so a short-lived one takes the restriction
  // and the test's thread keeps its cores.
  std::thread([&] {
    cpu_set_t one;
    CPU_ZERO(&one);
    // The core it is running on is one it may use, whereas a fixed number such as 0 might be
    // outside its share.
    CPU_SET(sched_getcpu(), &one);
    if (sched_setaffinity(0, sizeof(one), &one) == 0) cores = UsableCores();
  }).join();
  EXPECT_EQ(cores, 1);
  EXPECT_GE(UsableCores(), 1);
}
#endif

}  // namespace
}  // namespace render::test
