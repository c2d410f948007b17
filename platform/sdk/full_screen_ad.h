#pragma once
// One loaded full-screen ad of the sandbox network (app-open, interstitial, rewarded or
// rewarded interstitial). Shown once; its four events are raised on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/ad_types.h"

namespace sdk {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

  // Loads one ad of format for the ad unit; done gets the ad or an error after the latency.
  static void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, LoadCallback done);

  FullScreenAd(AdFormat format, std::string adUnitId, AdRequest request);

  AdFormat Format() const { return format_; }
  bool CanShowAd() const { return !shown_ && !destroyed_; }
  // Non-rewarded formats.
  void Show();
  // Rewarded formats: onEarned runs when the ad has been watched to its end.
  void Show(std::function<void(Reward)> onEarned);
  void Destroy() { destroyed_ = true; }
  std::string ResponseInfo() const;

  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(AdError)> OnAdFullScreenContentFailed;

  // The network's side of a presentation.
  void Earned();
  void RaiseImpression();
  void RaiseClicked();
  void RaiseClosed();
  void RaiseFailed(AdError error);

 private:
  void Begin(bool rewarded);
  // Raises an event at the next frame, on the main thread, if the ad is still held.
  void Raise(std::function<void(FullScreenAd&)> event);

  AdFormat format_;
  std::string adUnitId_;
  AdRequest request_;
  std::function<void(Reward)> onEarned_;
  bool shown_ = false;
  bool destroyed_ = false;
};

bool IsRewarded(AdFormat format);

}  // namespace sdk
