// Worker jobs: the work runs off the main thread, its completion on it in a frame, and only
// while the owner lives.
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace {

TEST(Jobs, CompletionsRunInAFrameOnTheMainThreadWhileTheOwnerLives) {
  engine::Engine e;
  e.jobs().SetWaitEachFrame(true);
  engine::GameObject& kept = e.CreateObject("kept");
  engine::GameObject& gone = e.CreateObject("gone");
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::string> done;
  auto job = [&](const std::string& name) {
    return [&, name] {
      const bool offMain = std::this_thread::get_id() != main;
      return engine::Jobs::Completion([&, name, offMain] {
        done.push_back(name + (offMain && std::this_thread::get_id() == main ? "" : " on the wrong thread"));
      });
    };
  };
  const engine::ObjectId goneId = gone.Id();
  e.Destroy(gone);
  e.Frame(1.0f / 60);
  e.jobs().Run(kept.Id(), job("kept"));
  e.jobs().Run(goneId, job("gone"));
  e.jobs().Run(engine::ObjectId{}, job("unowned"));
  EXPECT_TRUE(done.empty());  // nothing before the frame
  e.Frame(1.0f / 60);
  std::sort(done.begin(), done.end());
  EXPECT_EQ(done, (std::vector<std::string>{"kept", "unowned"}));
  EXPECT_EQ(e.jobs().Pending(), 0u);
}

}  // namespace
