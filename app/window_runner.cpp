#include "app/window_runner.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "app/memory.h"
#include "app/screen.h"
#include "app/window_input.h"
#include "app/window_memory.h"
#include "art/sounds/sounds.h"
#include "art/ui/screens.h"
#include "platform/audio/clip_maker.h"
#include "platform/audio/sdl_audio_backend.h"
#include "platform/device/desktop_url_opener.h"
#include "platform/device/gallery.h"
#include "platform/device/portal_picker.h"
#include "platform/render/frame_reader.h"
#include "platform/render/renderer.h"
#include "platform/render/window_setup.h"

namespace app {

namespace {
using Clock = std::chrono::steady_clock;
constexpr float kLongestFrame = 0.25f;  // a stalled frame must not jump the game far ahead
constexpr auto kFramePeriod = std::chrono::microseconds(16667);
// A hidden window's loop wakes this often (ms) when no event comes.
constexpr int kHiddenWait = 250;

render::WindowOptions MakeWindowOptions(const CommandLine& cl, const RememberedWindow& memory, engine::Engine& e) {
  render::WindowOptions wo;
  if (cl.width > 0) {
    // An asked-for size is taken as it is, wherever the window was before.
    wo.width = cl.width;
    wo.height = cl.height;
    wo.fitScreen = false;
  } else {
    wo.remembered = memory.rect;
  }
  wo.fullscreen = cl.fullscreen.value_or(memory.fullscreen);
  if (const engine::SpriteDef* icon = e.sprites().Find(art::kAppIconSprite)) wo.icon = *icon;
  return wo;
}

// Links to the desktop's file chooser for the gallery; the picker lives in portal.
void ConnectPortal(engine::Engine& e, std::unique_ptr<device::PortalPicker>& portal) {
  portal = device::PortalPicker::Connect(e.log());
  if (!portal) return;
  device::Gallery::Of(e).SetSystemPicker(
      [&portal](const std::string& mime, const std::string& title, device::Gallery::Picked answer) {
        portal->Open(mime, title, std::move(answer));
      });
}
}  // namespace

std::string NoDisplayMessage(const std::string& why) {
  return "glowup: no display to open the window on (" + why +
         "); set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland), or run with --headless";
}

int RunWindowed(const CommandLine& cl, const RunOptions& base) {
  // Before anything else starts, so a machine without a display gets one clear line; the
  // video stays started for the window.
  std::string why;
  const std::unique_ptr<render::VideoHold> video = render::ProbeDisplay(why);
  if (!video) {
    std::cerr << NoDisplayMessage(why) << "\n";
    return 1;
  }
  // The sounds are made and the sound device opened behind the first frame: the music the
  // first scene starts waits for its clip, an effect asked for sooner is skipped.
  auto clips = std::make_shared<audio::ClipBank>();
  audio::ClipMaker sounds(clips, art::SoundRecipes());
  RunOptions options = base;
  options.audio = [clips](engine::Log& log) { return audio::SdlAudioBackend::CreateUnopened(clips, log); };
  options.urlOpener = [] { return std::make_unique<device::DesktopUrlOpener>(); };
  std::unique_ptr<GameRun> run;
  try {
    run = std::make_unique<GameRun>(options);
  } catch (const std::exception& e) {
    std::cerr << "glowup: " << e.what() << "\n";
    return 2;
  }
  engine::Engine& e = run->engine();
  const std::string memoryPath = options.configDir + "/window.ini";
  RememberedWindow memory = LoadWindowMemory(memoryPath);
  auto renderer = render::Renderer::CreateWindow(MakeWindowOptions(cl, memory, e), e.log());
  if (!renderer) {
    std::cerr << NoDisplayMessage("the window could not be opened") << "\n";
    return 1;
  }
  e.log().Info("renderer: " + renderer->DriverName());
  // From here on large blocks are mostly sprite rasters (and the sounds, made once).
  ReturnLargeBlocksPromptly();
  const std::function<bool()> pictureCurrent = AttachRenderer(e, *renderer);
  WindowInput input;
  e.SetFrameReader(render::GameAreaReader(*renderer));
  std::unique_ptr<device::PortalPicker> portal;
  auto last = Clock::now();
  const long frames = cl.frames.value_or(-1);
  for (long n = 0; !e.QuitRequested() && (frames < 0 || n < frames);) {
    render::WindowEvents ev;
    renderer->Pump(ev);
    if (portal) portal->Pump();
    if (ev.quit) break;
    if (ev.visible) e.SetForeground(*ev.visible);
    if (const auto state = renderer->State()) {
      memory.fullscreen = state->fullscreen;
      if (!state->fullscreen) memory.rect = state->rect;
    }
    if (!e.Foreground()) {
      // Nothing to see: no frames, no sound, until the window comes back.
      renderer->WaitForEvent(kHiddenWait);
      last = Clock::now();
      continue;
    }
    input.Feed(e.input(), ev, pictureCurrent());
    for (const auto& path : ev.dropped) device::Gallery::Of(e).Drop(e, path);
    const auto now = Clock::now();
    const float dt = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
    last = now;
    if (n == 1) {
      // The first frame is up: what it did not need starts now.
      sounds.Start();
      e.audio().Start();
      ConnectPortal(e, portal);
    }
    e.Frame(dt);
    ++n;
    std::this_thread::sleep_until(now + kFramePeriod);
  }
  if (!SaveWindowMemory(memoryPath, memory)) e.log().Error("cannot write " + memoryPath);
  e.SetRenderHook({}, false);
  e.SetFrameReader({});
  device::Gallery::Of(e).SetSystemPicker({});
  portal.reset();
  // The sound device goes before the window: its opening thread must be done with SDL
  // before SDL's video stops.
  e.SetAudio(std::make_unique<engine::NullAudioBackend>());
  renderer.reset();
  run.reset();
  return 0;
}

}  // namespace app
