#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

namespace audio {
namespace {

constexpr float kEps = 1e-5f;

// Constant-level clips make every mixed sample predictable.
class MixerTest : public ::testing::Test {
 protected:
  MixerTest() {
    bank_->Add("loopA", Samples(100, 0.25f));
    bank_->Add("loopB", Samples(100, 0.1f));
    bank_->Add("shot", Samples(1000, 0.5f));
    bank_->Add("ramp", {0.0f, 0.1f, 0.2f, 0.3f});
    bank_->Add("empty", {});
  }

  std::vector<float> Render(size_t frames) {
    std::vector<float> out(frames, -7.0f);
    mixer_.Render(out);
    return out;
  }
  // Renders past any fade so the level has settled.
  void Settle() { Render(kFadeFrames + 1); }
  float Next() { return Render(1)[0]; }

  std::shared_ptr<ClipBank> bank_ = std::make_shared<ClipBank>();
  Mixer mixer_{bank_};
};

float MaxAbs(const std::vector<float>& v) {
  float m = 0;
  for (float x : v) m = std::max(m, std::fabs(x));
  return m;
}

TEST_F(MixerTest, SilentWithNothingPlaying) { EXPECT_EQ(MaxAbs(Render(64)), 0.0f); }

TEST_F(MixerTest, OneShotSoundsOverTheLoopThenTheLoopGoesOn) {
  ASSERT_TRUE(mixer_.StartLoop(1, "loopA", 1));
  ASSERT_TRUE(mixer_.PlayOneShot(1, "shot", 1));
  const auto both = Render(1000);
  EXPECT_NEAR(both.front(), 0.75f, kEps);
  EXPECT_NEAR(both.back(), 0.75f, kEps);
  const auto after = Render(300);
  EXPECT_NEAR(after.front(), 0.25f, kEps);
  EXPECT_NEAR(after.back(), 0.25f, kEps);
  EXPECT_EQ(mixer_.ActiveVoices(), 1u);
}

TEST_F(MixerTest, OneShotsStackAndTheSumIsSoftClipped) {
  struct Case {
    int shots;
    float low, high;
  };
  for (Case c : {Case{1, 0.5f, 0.5f}, Case{2, 0.8f, 0.99f}, Case{20, 0.99f, 1.0f}}) {
    SCOPED_TRACE(c.shots);
    Mixer mixer(bank_);
    for (int i = 0; i < c.shots; ++i) mixer.PlayOneShot(7, "shot", 1);
    std::vector<float> out(16);
    mixer.Render(out);
    EXPECT_GE(out[0], c.low - kEps);
    EXPECT_LE(out[0], c.high + kEps);
    EXPECT_LE(out[0], 1.0f);
  }
}

TEST_F(MixerTest, TooManyOneShotsDropTheOldest) {
  mixer_.StartLoop(1, "loopA", 1);
  for (size_t i = 0; i < 2 * kMaxVoicesPerSource; ++i) mixer_.PlayOneShot(1, "shot", 1);
  EXPECT_LE(mixer_.ActiveVoices(), kMaxVoicesPerSource);
  mixer_.StopLoop(1);
  Settle();
  EXPECT_GT(Next(), 0.5f) << "the loop is dropped last: one-shots still sound";
}

TEST_F(MixerTest, VolumeZeroSilencesLoopAndOneShotsWithoutAClick) {
  mixer_.StartLoop(1, "loopA", 1);
  mixer_.PlayOneShot(1, "shot", 1);
  Render(10);
  mixer_.SetVolume(1, 0);
  const auto fade = Render(kFadeFrames + 10);
  for (size_t i = 1; i < fade.size(); ++i) {
    ASSERT_LE(std::fabs(fade[i] - fade[i - 1]), 0.75f / kFadeFrames + kEps) << "jump at " << i;
  }
  EXPECT_EQ(fade.back(), 0.0f);
  mixer_.PlayOneShot(1, "shot", 0);
  EXPECT_EQ(MaxAbs(Render(100)), 0.0f);
}

TEST_F(MixerTest, VolumeScalesOnlyItsOwnSource) {
  mixer_.StartLoop(1, "loopA", 1);
  mixer_.StartLoop(2, "loopA", 1);
  mixer_.SetVolume(1, 0.5f);
  Settle();
  EXPECT_NEAR(Next(), 0.25f * 0.5f + 0.25f, kEps);
}

TEST_F(MixerTest, VolumeSetBeforeAnythingPlaysAppliesFromTheFirstSample) {
  mixer_.SetVolume(1, 0);
  mixer_.PlayOneShot(1, "shot", 0);
  EXPECT_EQ(MaxAbs(Render(50)), 0.0f);
  mixer_.SetVolume(2, 0.5f);
  mixer_.PlayOneShot(2, "shot", 0.5f);
  EXPECT_NEAR(Next(), 0.25f, kEps);
}

TEST_F(MixerTest, OutOfRangeVolumesAreClamped) {
  struct Case {
    float volume, expected;
  };
  for (Case c : {Case{-1, 0}, Case{4, 0.25f}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    SCOPED_TRACE(c.volume);
    Mixer mixer(bank_);
    mixer.StartLoop(1, "loopA", c.volume);
    std::vector<float> out(1);
    mixer.Render(out);
    EXPECT_NEAR(out[0], c.expected, kEps);
  }
}

TEST_F(MixerTest, SecondLoopReplacesTheFirst) {
  mixer_.StartLoop(1, "loopA", 1);
  Render(10);
  mixer_.StartLoop(1, "loopB", 1);
  Settle();
  EXPECT_NEAR(Next(), 0.1f, kEps);
  EXPECT_EQ(mixer_.ActiveVoices(), 1u);
}

TEST_F(MixerTest, StartingTheLoopThatPlaysGoesOnWithoutRestarting) {
  mixer_.StartLoop(1, "ramp", 1);
  EXPECT_NEAR(Next(), 0.0f, kEps);
  EXPECT_NEAR(Next(), 0.1f, kEps);
  mixer_.StartLoop(1, "ramp", 1);
  EXPECT_NEAR(Next(), 0.2f, kEps);
  EXPECT_NEAR(Next(), 0.3f, kEps);
  EXPECT_NEAR(Next(), 0.0f, kEps) << "the loop wraps";
}

TEST_F(MixerTest, StopLoopLeavesOneShotsPlaying) {
  mixer_.StartLoop(1, "loopA", 1);
  mixer_.PlayOneShot(1, "shot", 1);
  mixer_.StopLoop(1);
  Settle();
  EXPECT_NEAR(Next(), 0.5f, kEps);
}

TEST_F(MixerTest, ReleaseStopsEverythingOnlyOnThatSource) {
  mixer_.StartLoop(1, "loopA", 1);
  mixer_.PlayOneShot(1, "shot", 1);
  mixer_.StartLoop(2, "loopB", 1);
  mixer_.Release(1);
  Settle();
  EXPECT_NEAR(Next(), 0.1f, kEps);
  EXPECT_EQ(mixer_.ActiveVoices(), 1u);
  mixer_.Release(2);
  mixer_.Release(3);
  Settle();
  EXPECT_EQ(MaxAbs(Render(100)), 0.0f);
  EXPECT_EQ(mixer_.ActiveVoices(), 0u);
}

TEST_F(MixerTest, VolumeAfterReleaseDoesNotRevive) {
  mixer_.StartLoop(1, "loopA", 1);
  mixer_.Release(1);
  mixer_.SetVolume(1, 1);
  Settle();
  EXPECT_EQ(MaxAbs(Render(100)), 0.0f);
}

TEST_F(MixerTest, UnknownOrEmptyClipsPlayNothing) {
  EXPECT_FALSE(mixer_.PlayOneShot(1, "nope", 1));
  EXPECT_FALSE(mixer_.StartLoop(1, "nope", 1));
  EXPECT_FALSE(mixer_.PlayOneShot(1, "empty", 1));
  EXPECT_FALSE(mixer_.StartLoop(1, "empty", 1));
  EXPECT_EQ(mixer_.ActiveVoices(), 0u);
  EXPECT_FALSE(Mixer(nullptr).PlayOneShot(1, "shot", 1));
}

// The sounds are made while the game already runs: a loop asked for before its clip
// exists waits for it, silent, and whatever the game did meanwhile decides what plays.
TEST_F(MixerTest, ALoopAskedForBeforeItsClipIsMadeStartsWhenItComes) {
  struct Case {
    const char* what;
    std::function<void(Mixer&)> meanwhile;
    float first, second;  // the first two samples once the clip has come
    size_t voices;
  };
  const Case cases[] = {
      {"nothing: the clip plays from its start", [](Mixer&) {}, 0.4f, 0.3f, 1},
      {"asked again: still one voice", [](Mixer& m) { m.StartLoop(1, "later", 1); }, 0.4f, 0.3f, 1},
      {"stopped", [](Mixer& m) { m.StopLoop(1); }, 0, 0, 0},
      {"released", [](Mixer& m) { m.Release(1); }, 0, 0, 0},
      {"replaced by a ready loop", [](Mixer& m) { m.StartLoop(1, "loopB", 1); }, 0.1f, 0.1f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bank = std::make_shared<ClipBank>();
    bank->Add("loopB", Samples(100, 0.1f));
    bank->Expect("later");
    Mixer mixer(bank);
    ASSERT_TRUE(mixer.StartLoop(1, "later", 1));
    std::vector<float> out(64);
    mixer.Render(out);
    EXPECT_EQ(MaxAbs(out), 0.0f) << "silent while the clip is made";
    c.meanwhile(mixer);
    mixer.Render(out);
    bank->Add("later", {0.4f, 0.3f});
    std::vector<float> next(2);
    mixer.Render(next);
    EXPECT_NEAR(next[0], c.first, kEps);
    EXPECT_NEAR(next[1], c.second, kEps);
    EXPECT_EQ(mixer.ActiveVoices(), c.voices);
  }
}

TEST_F(MixerTest, AOneShotAskedForBeforeItsClipIsMadeIsSkippedWithoutBeingUnknown) {
  bank_->Expect("later");
  EXPECT_TRUE(mixer_.PlayOneShot(1, "later", 1));
  EXPECT_EQ(mixer_.ActiveVoices(), 0u);
  bank_->Add("later", Samples(100, 0.4f));
  EXPECT_EQ(MaxAbs(Render(100)), 0.0f) << "not heard late";
  ASSERT_TRUE(mixer_.PlayOneShot(1, "later", 1));
  EXPECT_NEAR(Next(), 0.4f, kEps);
}

TEST_F(MixerTest, AWaitingLoopIsDroppedWhenItsClipWillNotCome) {
  bank_->Expect("later");
  mixer_.StartLoop(1, "later", 1);
  Render(8);
  EXPECT_EQ(mixer_.ActiveVoices(), 1u);
  bank_->StopExpecting("later");
  Render(8);
  EXPECT_EQ(mixer_.ActiveVoices(), 0u);
  EXPECT_FALSE(mixer_.StartLoop(1, "later", 1)) << "now simply unknown";
}

TEST_F(MixerTest, ReplacingAClipLetsThePlayingOneFinish) {
  mixer_.PlayOneShot(1, "shot", 1);
  bank_->Add("shot", Samples(3, 0.1f));
  EXPECT_NEAR(Render(900).back(), 0.5f, kEps);
}

TEST_F(MixerTest, RendersWhileAnotherThreadDrivesTheSources) {
  std::thread game([this] {
    for (int i = 0; i < 2000; ++i) {
      const engine::SourceId id = 1 + i % 5;
      mixer_.PlayOneShot(id, "shot", 1);
      mixer_.StartLoop(id, i % 2 ? "loopA" : "loopB", 0.5f);
      mixer_.SetVolume(id, static_cast<float>(i % 3) / 2);
      if (i % 7 == 0) mixer_.Release(id);
    }
    for (engine::SourceId id = 1; id <= 5; ++id) mixer_.Release(id);
  });
  std::vector<float> out(64);
  for (int i = 0; i < 500; ++i) {
    mixer_.Render(out);
    for (float x : out) ASSERT_LE(std::fabs(x), 1.0f);
  }
  game.join();
  Settle();
  EXPECT_EQ(mixer_.ActiveVoices(), 0u);
}

TEST(SoftClipTest, LinearBelowTheKneeThenBoundedAndOdd) {
  struct Case {
    float in, low, high;
  };
  for (Case c : {Case{0, 0, 0}, Case{0.5f, 0.5f, 0.5f}, Case{0.8f, 0.8f, 0.8f}, Case{1.0f, 0.9f, 0.99f},
                 Case{100, 0.99f, 1.0f}, Case{std::numeric_limits<float>::infinity(), 0.99f, 1.0f},
                 Case{std::numeric_limits<float>::quiet_NaN(), 0, 0}}) {
    SCOPED_TRACE(c.in);
    const float y = SoftClip(c.in);
    EXPECT_GE(y, c.low - kEps);
    EXPECT_LE(y, c.high + kEps);
    if (!std::isnan(c.in)) {
      EXPECT_FLOAT_EQ(SoftClip(-c.in), -y);
    }
  }
  float previous = 0;
  for (float x = 0.0f; x < 3.0f; x += 0.01f) {
    ASSERT_GE(SoftClip(x), previous) << "monotone at " << x;
    previous = SoftClip(x);
  }
}

}  // namespace
}  // namespace audio
