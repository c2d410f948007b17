#include "platform/audio/clip_maker.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <new>
#include <vector>

#include "platform/audio/mixer.h"

namespace audio {
namespace {

TEST(ClipMakerTest, ExpectsEveryClipAtOnceAndMakesThemInOrderOnceStarted) {
  auto bank = std::make_shared<ClipBank>();
  std::vector<std::string> made;  // written by the maker's thread, read after Wait
  const auto recipe = [&made](std::string name) {
    return ClipRecipe{name, [&made, name](std::stop_token) {
                        made.push_back(name);
                        if (name == "broken") throw std::bad_alloc();
                        return Samples(10, 0.5f);
                      }};
  };
  ClipMaker maker(bank, {recipe("music"), recipe("broken"), recipe("click")});
  for (const char* name : {"music", "broken", "click"}) EXPECT_TRUE(bank->Seek(name).coming) << name;
  maker.Wait();
  EXPECT_TRUE(made.empty()) << "nothing is made before Start";
  maker.Start();
  maker.Wait();
  EXPECT_EQ(made, (std::vector<std::string>{"music", "broken", "click"}));
  EXPECT_TRUE(bank->Has("music"));
  EXPECT_TRUE(bank->Has("click"));
  const ClipBank::Lookup broken = bank->Seek("broken");
  EXPECT_FALSE(broken.samples || broken.coming) << "a clip that failed is not waited for";
}

// Quitting while the sounds are still being made: the maker stops inside the clip it is
// making, makes no other, and a loop waiting for any of them is dropped.
TEST(ClipMakerTest, StoppingWhileMakingIsCleanAndGivesUpTheRest) {
  for (const bool started : {false, true}) {
    SCOPED_TRACE(started ? "stopped while making the first clip" : "never started");
    auto bank = std::make_shared<ClipBank>();
    std::promise<void> making;
    bool secondMade = false;
    const auto untilStopped = [&making](std::stop_token stop) {
      making.set_value();
      std::mutex m;
      std::condition_variable_any cv;
      std::unique_lock lock(m);
      cv.wait(lock, stop, [] { return false; });
      return Samples(10, 0.5f);
    };
    const auto second = [&secondMade](std::stop_token) {
      secondMade = true;
      return Samples(10, 0.5f);
    };
    auto maker = std::make_unique<ClipMaker>(bank, std::vector<ClipRecipe>{{"music", untilStopped}, {"click", second}});
    Mixer mixer(bank);
    ASSERT_TRUE(mixer.StartLoop(1, "music", 1));
    ASSERT_TRUE(mixer.StartLoop(2, "click", 1));
    if (started) {
      maker->Start();
      making.get_future().wait();
    }
    maker.reset();
    EXPECT_FALSE(secondMade);
    for (const char* name : {"music", "click"}) {
      const ClipBank::Lookup found = bank->Seek(name);
      EXPECT_FALSE(found.samples || found.coming) << name;
    }
    std::vector<float> out(16);
    mixer.Render(out);
    EXPECT_EQ(mixer.ActiveVoices(), 0u);
  }
}

}  // namespace
}  // namespace audio
