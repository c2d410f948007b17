// Going to the background (a hidden or minimised window) is reported at one place: the
// sound output holds still and listeners with a live owner hear of it once per change.
#include "tests/engine/engine_fixture.h"

namespace engine_test {
namespace {

class PausingAudio : public NullAudioBackend {
 public:
  explicit PausingAudio(std::shared_ptr<std::vector<bool>> calls) : calls_(std::move(calls)) {}
  void SetPaused(bool paused) override { calls_->push_back(paused); }

 private:
  std::shared_ptr<std::vector<bool>> calls_;
};

TEST(ForegroundTest, BackgroundPausesSoundAndTellsLiveListenersOncePerChange) {
  Engine e;
  auto paused = std::make_shared<std::vector<bool>>();
  e.SetAudio(std::make_unique<PausingAudio>(paused));
  std::vector<bool> heard, heardByGone;
  GameObject& owner = e.CreateObject("notifier");
  GameObject& gone = e.CreateObject("gone");
  e.OnForeground(owner.Id(), [&](bool front) { heard.push_back(front); });
  e.OnForeground(gone.Id(), [&](bool front) { heardByGone.push_back(front); });
  e.Destroy(gone);
  e.Frame(kFrame);

  EXPECT_TRUE(e.Foreground());
  for (bool front : {false, false, true, true, false}) e.SetForeground(front);
  EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(*paused, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(heardByGone.empty());
  EXPECT_FALSE(e.Foreground());
}

}  // namespace
}  // namespace engine_test
