#include "app/game_run.h"

#include <cmath>
#include <stdexcept>

#include "app/registry.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/consent.h"
#include "services/ads_choice.h"
#include "platform/device/gallery.h"
#include "platform/render/font_set.h"

namespace app {

namespace {
// The run starts in the monitor's state; every frame first hears what changed since.
void ConnectNetwork(engine::Engine& e, const std::shared_ptr<device::NetworkMonitor>& network) {
  if (!network) return;
  e.SetOnline(network->Online());
  e.OnPlatformEvents([&e, network] {
    const bool online = network->Pump();
    if (online != e.Online()) e.SetOnline(online);
  });
}

// The sandbox's services for this run, drawn in the game's look.
void ConfigureSandbox(engine::Engine& e, const RunOptions& options) {
  options.sandbox->look = {"ui.panel.notice", "ui.dim", "ui.btn.pill.teal", "ui.btn.pill.violet", "ui.btn.close"};
  e.Statics<services::AdsChoice>().withoutAds = options.withoutAds;
  e.Statics<sdk::AdNetwork>().Configure(options.sandbox);
  const std::string events = options.stateDir.empty() ? std::string() : options.stateDir + "/events.jsonl";
  e.Statics<sdk::Analytics>().Configure(events, options.sandbox->analyticsUnavailable);
  e.Statics<sdk::ConsentInformation>().Configure(options.dataDir.empty() ? std::string() : options.dataDir + "/consent.json");
}
}  // namespace

GameRun::GameRun(const RunOptions& options) : options_(options) {
  engine::EngineOptions eo;
  eo.seed = options.seed;
  engine_ = std::make_unique<engine::Engine>(std::move(eo));
  engine::Engine& e = *engine_;
  e.log().SetStderr(options.logToStderr);
  if (!options.logPath.empty() && !e.log().OpenFile(options.logPath))
    e.log().Error("cannot open the log file " + options.logPath);
  // Each run starts with what a bug report needs first.
  e.log().Info(std::string("glowup ") + GLOWUP_VERSION + " started; save " + options.dataDir +
               (options.logPath.empty() ? "" : "; log " + options.logPath));
  e.SetPrefs(OpenPrefs(options.dataDir, e.log()));
  // Fields measure their text with the fonts the renderer draws it with, headless too.
  auto fonts = std::make_shared<render::FontSet>(e.log());
  e.SetTextMeasure([fonts](const std::string& text, bool bold, float pixels) {
    return static_cast<float>(fonts->Measure(text, bold, static_cast<int>(std::lround(pixels))));
  });
  if (options.audio) e.SetAudio(options.audio(e.log()));
  if (options.urlOpener) e.SetUrlOpener(options.urlOpener());
  if (options.clock && !e.clock().Set(*options.clock))
    throw std::runtime_error("bad clock \"" + *options.clock + "\": use \"YYYY-MM-DD HH:MM:SS\"");
  ConnectNetwork(e, options.network);
  ConfigureSandbox(e, options);
  if (!options.cacheDir.empty()) device::Gallery::Of(e).SetCacheDir(options.cacheDir);
  if (options.frameReader) e.SetFrameReader(options.frameReader(e));
  e.jobs().SetWaitEachFrame(options.headless);
  RegisterGame(e);
  if (options.extraScenes) options.extraScenes(e);
  e.OnSceneLoaded([&e](const std::string&) { e.prefs().Checkpoint(); });
  if (options.started) options.started(e);
  if (options.startScene.empty()) {
    if (!e.LoadSceneNow(0)) throw std::runtime_error("the game has no first scene");
    return;
  }
  if (!e.HasScene(options.startScene)) throw std::runtime_error("unknown scene \"" + options.startScene + "\"");
  e.LoadSceneNow(options.startScene);
}

GameRun::~GameRun() = default;

}  // namespace app
