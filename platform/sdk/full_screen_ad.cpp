/*
 * Takes one full-screen ad from load to a single showing. Load waits out the latency and hands
 * over a new ad or a refusal; Begin checks the ad and the screen, then passes the ad to the
 * network. What happens on screen comes back through Earned, which calls its callback at once, and
 * the Raise methods, whose events wait for the next frame.
 */
#include "platform/sdk/full_screen_ad.h"

#include <fmt/format.h>

#include "platform/sdk/ad_network.h"

namespace sdk {

bool IsRewarded(AdFormat format) { return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial; }

void FullScreenAd::Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, LoadCallback done) {
  AdNetwork& network = AdNetwork::Current();
  network.AfterLatency([&network, format, adUnitId, request, done = std::move(done)] {
    if (!done) return;
    // Asked once the latency has passed, so the network's state at that moment decides, not its
    // state at the call.
    if (auto refusal = network.LoadRefusal()) {
      done(nullptr, std::move(refusal));
      return;
    }
    done(std::make_shared<FullScreenAd>(format, adUnitId, request), std::nullopt);
  });
}

FullScreenAd::FullScreenAd(AdFormat format, std::string adUnitId, AdRequest request)
    : format_(format), adUnitId_(std::move(adUnitId)), request_(std::move(request)) {}

void FullScreenAd::Show() { Begin(false); }

void FullScreenAd::Show(std::function<void(Reward)> onEarned) {
  onEarned_ = std::move(onEarned);
  Begin(IsRewarded(format_));
}

void FullScreenAd::Begin(bool rewarded) {
  if (!CanShowAd()) {
    RaiseFailed({"The ad was already shown or destroyed."});
    return;
  }
  AdNetwork& network = AdNetwork::Current();
  // Set before the screen check, so an attempt refused because another ad is showing also uses
  // this ad up.
  shown_ = true;
  if (network.Showing()) {
    RaiseFailed({"Another ad is showing."});
    return;
  }
  // TakeOutcome() clears a one-time outcome, so it is called after both checks have passed; a
  // refused attempt leaves it for the next ad.
  network.Present(shared_from_this(), rewarded, network.Settings().TakeOutcome());
}

std::string FullScreenAd::ResponseInfo() const {
  std::string keywords;
  // The keywords a and b are joined as "a,b", with no comma before the first.
  for (const auto& k : request_.keywords) keywords += (keywords.empty() ? "" : ",") + k;
  return fmt::format("{{ network: sandbox, format: {}, ad unit: {}, keywords: [{}] }}", FormatName(format_), adUnitId_,
                     keywords);
}

void FullScreenAd::Earned() {
  if (onEarned_) onEarned_(Reward{"reward", 1});
}

void FullScreenAd::Raise(std::function<void(FullScreenAd&)> event) {
  AdNetwork::Current().RunOnMainThread([weak = weak_from_this(), event = std::move(event)] {
    if (auto self = weak.lock()) event(*self);
  });
}

void FullScreenAd::RaiseImpression() {
  Raise([](FullScreenAd& ad) {
    if (ad.OnAdImpressionRecorded) ad.OnAdImpressionRecorded();
  });
}
void FullScreenAd::RaiseClicked() {
  Raise([](FullScreenAd& ad) {
    if (ad.OnAdClicked) ad.OnAdClicked();
  });
}
void FullScreenAd::RaiseClosed() {
  Raise([](FullScreenAd& ad) {
    if (ad.OnAdFullScreenContentClosed) ad.OnAdFullScreenContentClosed();
  });
}
void FullScreenAd::RaiseFailed(AdError error) {
  Raise([error = std::move(error)](FullScreenAd& ad) {
    if (ad.OnAdFullScreenContentFailed) ad.OnAdFullScreenContentFailed(error);
  });
}

}  // namespace sdk
