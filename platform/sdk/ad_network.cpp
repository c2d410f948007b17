/*
 * Plays the part of an ad network inside the engine: answers arrive after a drawn latency and
 * full-screen ads run on a timer. Calls that need time to pass create a host object, whose
 * behaviour calls Tick with unscaled time. Tick moves the clock, runs queued and due callbacks,
 * steps the showing ad and then, if the screen is free, releases those waiting for it.
 * presentation_ is the one full-screen slot; while it is set, Present refuses another ad.
 */
#include "platform/sdk/ad_network.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "platform/sdk/banner_view.h"
#include "platform/sdk/full_screen_ad.h"
#include "platform/sdk/sandbox_views.h"
#include "platform/ui/text.h"

namespace sdk {

namespace {
constexpr double kInterstitialSeconds = 3;
constexpr double kRewardedSeconds = 5;
constexpr double kEarlyCloseSeconds = 1;

// Steps the network once a frame, on real time, whatever the game's time scale.
class SandboxHost : public engine::Behaviour {
 public:
  void Update() override { AdNetwork::Current().Tick(engine().time().unscaledDeltaTime); }
};

// A reproducible draw in [0, 1) from the seed and the draw's number.
double Unit(uint32_t seed, uint64_t n) {
  uint64_t z = (static_cast<uint64_t>(seed) << 32) + n + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeping the top 53 bits and dividing by 2^53 fits a double exactly and stays below 1.
  return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}
}  // namespace

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return "App open";
    case AdFormat::Banner: return "Banner";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::RewardedInterstitial: return "Rewarded interstitial";
  }
  return "";
}

struct Presentation {
  std::shared_ptr<FullScreenAd> ad;
  bool rewarded = false;
  AdOutcome outcome = AdOutcome::Earn;
  double elapsed = 0, length = 0, closableAt = 0;
  bool earned = false, closable = false;
  views::FullScreenParts parts;
};

AdNetwork::AdNetwork() : settings_(std::make_shared<SandboxSettings>()) {}
// Defaulted here, after Presentation is complete, because unique_ptr needs the full type to delete
// it.
AdNetwork::~AdNetwork() = default;

AdNetwork& AdNetwork::Current() { return engine::Engine::Current().Statics<AdNetwork>(); }

void AdNetwork::Configure(std::shared_ptr<SandboxSettings> settings) {
  // A null is ignored, which keeps settings_ non-null for the code that dereferences it unchecked.
  if (settings) settings_ = std::move(settings);
}

void AdNetwork::Initialize(std::function<void(std::optional<InitializationStatus>)> done) {
  AfterLatency([this, done = std::move(done)] {
    // The setting is read when the answer arrives, not when it was asked for. The flag is set
    // before the callback, so the callback can already start loading.
    initialized_ = !settings_->initializationFails;
    if (!done) return;
    if (initialized_) done(InitializationStatus{"sandbox"});
    else done(std::nullopt);
  });
}

void AdNetwork::RunOnMainThread(std::function<void()> action) {
  Host();
  queued_.push_back({engine::Engine::Current().time().frameCount, std::move(action)});
}

int AdNetwork::SubscribeAppState(engine::ObjectId owner, std::function<void(AppState)> handler) {
  Host();
  appState_.push_back({nextToken_, owner, std::move(handler)});
  return nextToken_++;
}

void AdNetwork::UnsubscribeAppState(int token) {
  std::erase_if(appState_, [token](const AppStateListener& l) { return l.token == token; });
}

void AdNetwork::ReportAppState(AppState state) {
  engine::Engine& e = engine::Engine::Current();
  std::erase_if(appState_, [&e](const AppStateListener& l) { return !e.Resolve(l.owner); });
  // Handlers may subscribe or unsubscribe while they run, so the loop walks a copy. The owner is
  // resolved again below because an earlier handler may have destroyed it.
  const auto listeners = appState_;
  for (const auto& l : listeners)
    if (e.Resolve(l.owner) && l.fn) l.fn(state);
}

std::optional<AdFormat> AdNetwork::Showing() const {
  if (!presentation_) return std::nullopt;
  return presentation_->ad->Format();
}

BannerState AdNetwork::Banner(AdSize size, std::optional<AdPosition> position) const {
  // A banner that is visible and filled decides at once; otherwise a match leaves Hidden and the
  // search goes on. Without a position, one at any place matches.
  BannerState state = BannerState::Absent;
  for (const auto& weak : banners_) {
    const auto b = weak.lock();
    if (!b || b->Destroyed() || b->Size() != size || (position && b->Position() != *position)) continue;
    if (b->Visible() && b->Filled()) return BannerState::Shown;
    state = BannerState::Hidden;
  }
  return state;
}

double AdNetwork::DrawLatency() {
  const double lo = std::max(0.0, settings_->latencyMin);
  // A maximum below the minimum is raised to it, so 2 and 1 give exactly 2. Limits of 1 and 3 with
  // a draw of 0.5 give 2.
  const double hi = std::max(lo, settings_->latencyMax);
  return lo + (hi - lo) * Unit(settings_->seed, draws_++);
}

void AdNetwork::AfterLatency(std::function<void()> done) {
  Host();
  timed_.push_back({clock_ + DrawLatency(), std::move(done)});
}

void AdNetwork::WhenScreenFree(std::function<void()> fn) {
  // With the screen free, the callback runs before this call returns, not on a later tick.
  if (!presentation_) {
    if (fn) fn();
    return;
  }
  whenFree_.push_back(std::move(fn));
}

std::optional<AdError> AdNetwork::LoadRefusal() const {
  if (!initialized_) return AdError{"The sandbox network is not initialised."};
  if (!engine::Engine::Current().Online()) return AdError{"No network connection."};
  if (!settings_->fill) return AdError{"No fill: the sandbox network has no ad to serve."};
  return std::nullopt;
}

bool AdNetwork::Present(const std::shared_ptr<FullScreenAd>& ad, bool rewarded, AdOutcome outcome) {
  if (presentation_) return false;
  if (outcome == AdOutcome::Fail) {
    ad->RaiseFailed({"The sample ad was set to fail to show."});
    // True means the request was dealt with: the ad has been told of its failure, and the slot
    // stays free.
    return true;
  }
  engine::GameObject* host = engine::Engine::Current().Resolve(Host());
  if (!host) return false;
  auto p = std::make_unique<Presentation>();
  p->ad = ad;
  p->rewarded = rewarded;
  p->outcome = outcome;
  p->length = rewarded ? kRewardedSeconds : kInterstitialSeconds;
  // With the Close outcome a rewarded ad can be closed after 1 second while its countdown still
  // runs from 5. StepPresentation grants the reward for Earn alone, so waiting longer earns
  // nothing.
  p->closableAt = outcome == AdOutcome::Close ? kEarlyCloseSeconds : p->length;
  p->parts = views::BuildFullScreen(*host, ad->Format(), settings_->look, [this] { CloseShowing(); },
                                    [this] { ClickShowing(); });
  // The slot is filled before the impression is raised, so a handler that asks sees this ad as
  // showing.
  presentation_ = std::move(p);
  engine::Engine::Current().HoldMute("sample ad", true);
  ad->RaiseImpression();
  // A step of zero writes the first countdown text without waiting for a tick.
  StepPresentation(0);
  return true;
}

void AdNetwork::Track(const std::shared_ptr<BannerView>& banner) {
  std::erase_if(banners_, [](const std::weak_ptr<BannerView>& w) { return w.expired(); });
  banners_.push_back(banner);
}

engine::ObjectId AdNetwork::Host() {
  engine::Engine& e = engine::Engine::Current();
  // A host that has been destroyed no longer resolves, and a new one is made with its own
  // foreground callback.
  if (e.Resolve(host_)) return host_;
  engine::GameObject& host = e.CreateObject("SandboxAds");
  e.DontDestroyOnLoad(host);
  host.AddComponent<SandboxHost>();
  host_ = host.Id();
  // The engine is where the platform reports the game going to the background and back.
  e.OnForeground(host_, [this](bool foreground) { ReportAppState(foreground ? AppState::Foreground : AppState::Background); });
  return host_;
}

void AdNetwork::CloseShowing() {
  if (presentation_ && presentation_->closable) EndPresentation();
}

void AdNetwork::ClickShowing() {
  if (presentation_) presentation_->ad->RaiseClicked();
}

void AdNetwork::Tick(double realDelta) {
  clock_ += realDelta;
  RunQueued();
  RunDue();
  StepPresentation(realDelta);
  if (presentation_ || whenFree_.empty()) return;
  // The list is emptied first, so callbacks that add to it do not disturb the loop; what they add
  // waits for a later tick.
  auto waiting = std::exchange(whenFree_, {});
  for (auto& fn : waiting)
    if (fn) fn();
}

namespace {
// Takes the entries that are due out of the list, then runs them in order (a run may add more).
template <class Entry, class IsDue>
void RunTaken(std::vector<Entry>& list, IsDue isDue) {
  std::vector<std::function<void()>> due;
  std::erase_if(list, [&](Entry& entry) {
    if (!isDue(entry)) return false;
    due.push_back(std::move(entry.fn));
    return true;
  });
  for (auto& fn : due)
    if (fn) fn();
}
}  // namespace

void AdNetwork::RunQueued() {
  const long frame = engine::Engine::Current().time().frameCount;
  // An action queued in frame 10 runs in frame 11 at the earliest, even if it was queued by
  // another action.
  RunTaken(queued_, [frame](const Queued& q) { return q.frame < frame; });
}

void AdNetwork::RunDue() {
  // Due callbacks run in the order they were added, not by time: at clock 6, one due at 5.2 runs
  // before a later entry due at 5.1.
  RunTaken(timed_, [this](const Timed& t) { return t.at <= clock_; });
}

void AdNetwork::StepPresentation(double realDelta) {
  if (!presentation_) return;
  Presentation& p = *presentation_;
  p.elapsed += realDelta;
  // Earning comes before the closing step below, so when both fall in one tick the reward is
  // reported before the ad closes.
  if (!p.earned && p.outcome == AdOutcome::Earn && p.elapsed >= p.length) {
    p.earned = true;
    if (p.rewarded) p.ad->Earned();
  }
  engine::Engine& e = engine::Engine::Current();
  engine::GameObject* countdown = e.Resolve(p.parts.countdown);
  if (auto* t = countdown ? countdown->GetComponent<engine::Text>() : nullptr) {
    // Rounding up makes 4.2 seconds left read as 5, and 0 appears only once the length is reached.
    const int left = static_cast<int>(std::ceil(std::max(0.0, p.length - p.elapsed)));
    if (p.earned) t->text = p.rewarded ? "Reward earned" : "";
    else t->text = fmt::format("{} {}", p.rewarded ? "Reward in" : "Ad ends in", left);
  }
  if (p.closable || p.elapsed < p.closableAt) return;
  p.closable = true;
  if (engine::GameObject* close = e.Resolve(p.parts.close)) close->SetActive(true);
  // This has to stay last: it destroys the presentation that p refers to.
  if (settings_->autoClose) EndPresentation();
}

void AdNetwork::EndPresentation() {
  // Callers make sure an ad is showing. Moving it out first frees the slot, so a closed handler
  // can present the next ad at once, while the local pointer keeps this ad alive until the handler
  // returns. The mute is released before that call, so it does not undo the hold of an ad
  // presented there.
  std::unique_ptr<Presentation> p = std::move(presentation_);
  engine::Engine& e = engine::Engine::Current();
  if (engine::GameObject* root = e.Resolve(p->parts.root)) e.Destroy(*root);
  e.HoldMute("sample ad", false);
  p->ad->RaiseClosed();
}

}  // namespace sdk
