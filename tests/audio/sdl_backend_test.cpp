#include "platform/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace audio {
namespace {

bool HasDriver(std::string_view name) {
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    if (name == SDL_GetAudioDriver(i)) return true;
  }
  return false;
}

class SdlBackendTest : public ::testing::Test {
 protected:
  SdlBackendTest() {
    log_.SetStderr(false);
    bank_->Add("click", Samples(100, 0.5f));
  }
  void UseDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
  void TearDown() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  std::shared_ptr<ClipBank> bank_ = std::make_shared<ClipBank>();
  engine::Log log_;
};

TEST_F(SdlBackendTest, WithoutADeviceFallsBackToTheNullBackendWithOneInfoLine) {
  UseDriver("no-such-driver");
  auto backend = SdlAudioBackend::Create(bank_, log_);
  auto* null_backend = dynamic_cast<engine::NullAudioBackend*>(backend.get());
  ASSERT_NE(null_backend, nullptr);
  const auto lines = log_.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("info: no sound device: ", 0), 0u) << lines[0];
  backend->PlayOneShot(1, "click", 1);
  EXPECT_EQ(null_backend->Events().size(), 1u);
}

TEST_F(SdlBackendTest, PlaysOnARealDeviceAndReportsAnUnknownClipOnce) {
  if (!HasDriver("dummy")) GTEST_SKIP() << "SDL has no dummy audio driver";
  UseDriver("dummy");
  auto backend = SdlAudioBackend::Create(bank_, log_);
  ASSERT_NE(dynamic_cast<SdlAudioBackend*>(backend.get()), nullptr);
  backend->StartLoop(1, "click", 1);
  backend->PlayOneShot(1, "click", 0.5f);
  backend->SetVolume(1, 0.2f);
  backend->PlayOneShot(2, "missing", 1);
  backend->StartLoop(2, "missing", 1);
  SDL_Delay(30);
  backend->StopLoop(1);
  backend->Release(1);
  backend.reset();
  int errors = 0;
  for (const auto& line : log_.Lines()) errors += line.rfind("error: unknown sound clip: \"missing\"", 0) == 0;
  EXPECT_EQ(errors, 1);
}

// The window's backend takes calls at once and opens its device only when started, on a
// thread of its own: before that SDL's audio is not even started.
TEST_F(SdlBackendTest, AnUnopenedBackendOpensItsDeviceOnlyOnceStarted) {
  struct Case {
    const char* driver;
    bool start;
    const char* line;  // the one log line; empty for none
  };
  const Case cases[] = {
      {"dummy", false, ""},
      {"dummy", true, "info: sound device: dummy"},
      {"no-such-driver", true, "info: no sound device: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.driver) + (c.start ? ", started" : ""));
    if (std::string_view(c.driver) == "dummy" && !HasDriver("dummy")) GTEST_SKIP() << "SDL has no dummy audio driver";
    UseDriver(c.driver);
    engine::Log log;
    log.SetStderr(false);
    auto backend = SdlAudioBackend::CreateUnopened(bank_, log);
    backend->StartLoop(1, "click", 1);
    backend->SetPaused(true);
    backend->SetPaused(false);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    if (c.start) backend->Start();
    backend->PlayOneShot(1, "click", 1);
    backend.reset();
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), std::string_view(c.line).empty() ? 0u : 1u);
    if (!lines.empty()) {
      EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0];
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL's audio is stopped with the backend";
  }
}

}  // namespace
}  // namespace audio
