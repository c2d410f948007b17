#pragma once
// The sandbox ad network of one run: initialisation, the main-thread executor, the
// app-state notifier, load latency and fill, and the one full-screen ad on screen.
// Everything runs on the main thread, stepped by a surviving host object on real time.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/sdk/ad_types.h"
#include "platform/sdk/sandbox_settings.h"

namespace engine {
class Engine;
}

namespace sdk {

class FullScreenAd;
class BannerView;
struct Presentation;

enum class BannerState { Absent, Hidden, Shown };

class AdNetwork {
 public:
  AdNetwork();
  ~AdNetwork();
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // The network of the run in progress.
  static AdNetwork& Current();

  // The settings are shared with whoever made them, so they outlive a restart.
  void Configure(std::shared_ptr<SandboxSettings> settings);
  SandboxSettings& Settings() { return *settings_; }

  // --- platform operations the game calls
  void Initialize(std::function<void(std::optional<InitializationStatus>)> done);
  bool Initialized() const { return initialized_; }
  // The sandbox raises every event on the main thread; the option is kept for the record.
  void SetRaiseAdEventsOnMainThread(bool on) { eventsOnMainThread_ = on; }
  bool RaisesEventsOnMainThread() const { return eventsOnMainThread_; }
  // The main-thread executor: the action runs at the next frame.
  void RunOnMainThread(std::function<void()> action);
  // The app-state notifier; a handler stays until its owner is gone or it is removed.
  int SubscribeAppState(engine::ObjectId owner, std::function<void(AppState)> handler);
  void UnsubscribeAppState(int token);

  // --- the platform side: relays the engine's foreground changes (and tests call it)
  void ReportAppState(AppState state);

  // --- what a scenario or a test can see
  std::optional<AdFormat> Showing() const;
  BannerState Banner(AdSize size, std::optional<AdPosition> position) const;

  // --- used by the ad objects
  // Runs done after the load latency (real time), once, while the run lasts.
  void AfterLatency(std::function<void()> done);
  // Runs fn at the first frame no full-screen ad covers the screen (now, if none does).
  void WhenScreenFree(std::function<void()> fn);
  // Why a load cannot be served now, if it cannot.
  std::optional<AdError> LoadRefusal() const;
  // Takes the screen for ad; false when another ad already has it.
  bool Present(const std::shared_ptr<FullScreenAd>& ad, bool rewarded, AdOutcome outcome);
  void Track(const std::shared_ptr<BannerView>& banner);
  // The host object the sandbox draws on, made on first use; it survives scene loads.
  engine::ObjectId Host();
  // Closes the ad on screen (its close button); does nothing before the button shows.
  void CloseShowing();
  void ClickShowing();

  // Frame step from the host (real seconds).
  void Tick(double realDelta);

 private:
  struct Timed {
    double at;
    std::function<void()> fn;
  };
  struct Queued {
    long frame;
    std::function<void()> fn;
  };
  struct AppStateListener {
    int token;
    engine::ObjectId owner;
    std::function<void(AppState)> fn;
  };
  void RunQueued();
  void RunDue();
  void StepPresentation(double realDelta);
  void EndPresentation();
  double DrawLatency();

  std::shared_ptr<SandboxSettings> settings_;
  uint64_t draws_ = 0;
  bool initialized_ = false;
  bool eventsOnMainThread_ = false;
  double clock_ = 0;
  std::vector<Timed> timed_;
  std::vector<Queued> queued_;
  std::vector<std::function<void()>> whenFree_;
  std::vector<AppStateListener> appState_;
  int nextToken_ = 1;
  std::vector<std::weak_ptr<BannerView>> banners_;
  std::unique_ptr<Presentation> presentation_;
  engine::ObjectId host_;
};

}  // namespace sdk
