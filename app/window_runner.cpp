#include "app/window_runner.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "art/sounds/sounds.h"
#include "platform/audio/sdl_audio_backend.h"
#include "platform/device/desktop_url_opener.h"
#include "platform/render/renderer.h"

namespace app {

namespace {
using Clock = std::chrono::steady_clock;
constexpr float kLongestFrame = 0.25f;  // a stalled frame must not jump the game far ahead
constexpr auto kFramePeriod = std::chrono::microseconds(16667);

void Feed(engine::Input& input, const render::WindowEvents& ev) {
  // A click inside one pump still reaches the game as a press and a release.
  if (ev.pointerPressed) input.SetPointer(true, ev.pointer);
  if (ev.pointerReleased) input.SetPointer(false, ev.pointer);
  input.SetPointer(ev.pointerDown, ev.pointer);
  for (const auto& k : ev.keys) input.PressKey(k);
  if (!ev.text.empty()) input.TypeText(ev.text);
}
}  // namespace

int RunWindowed(const CommandLine& cl, const RunOptions& base) {
  auto clips = std::make_shared<audio::ClipBank>();
  RunOptions options = base;
  options.audio = [clips](engine::Log& log) { return audio::SdlAudioBackend::Create(clips, log); };
  options.urlOpener = [] { return std::make_unique<device::DesktopUrlOpener>(); };
  std::unique_ptr<GameRun> run;
  try {
    art::SynthesizeSounds(*clips);
    run = std::make_unique<GameRun>(options);
  } catch (const std::exception& e) {
    std::cerr << "glowup: " << e.what() << "\n";
    return 2;
  }
  engine::Engine& e = run->engine();
  render::WindowOptions wo;
  if (cl.width > 0) {
    wo.width = cl.width;
    wo.height = cl.height;
  }
  auto renderer = render::Renderer::CreateWindow(wo, e.log());
  if (!renderer) {
    std::cerr << "glowup: no window could be opened (is a display available? try --headless)\n";
    return 1;
  }
  e.log().Info("renderer: " + renderer->DriverName());
  renderer->Prewarm(e.sprites(), e.sprites().Names(), 0);
  e.SetRenderHook([&](const engine::DrawList& list) { renderer->Draw(list, e.sprites()); }, true);
  auto last = Clock::now();
  const long frames = cl.frames.value_or(-1);
  for (long n = 0; !e.QuitRequested() && (frames < 0 || n < frames); ++n) {
    render::WindowEvents ev;
    renderer->Pump(ev);
    if (ev.quit) break;
    Feed(e.input(), ev);
    const auto now = Clock::now();
    const float dt = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
    last = now;
    e.Frame(dt);
    std::this_thread::sleep_until(now + kFramePeriod);
  }
  e.SetRenderHook({}, false);
  renderer.reset();
  run.reset();
  return 0;
}

}  // namespace app
