#pragma once
// A banner view of the sandbox network: a marked sample strip (or medium rectangle) drawn
// over the game, placed as on a phone: sized in dp, scaled to the canvas, anchored top or
// bottom. It takes no finger: the game beneath stays reachable.
#include <memory>
#include <string>

#include "platform/engine/handle.h"
#include "platform/sdk/ad_types.h"

namespace sdk {

// Canvas pixels per dp: a phone 360 dp wide fills the 1080-pixel canvas.
inline constexpr float kCanvasPixelsPerDp = 3.0f;

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  // Creates the view, hidden and empty, on the current run's network.
  static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size, AdPosition position);
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();

  AdSize Size() const { return size_; }
  AdPosition Position() const { return position_; }
  bool Visible() const { return visible_ && !destroyed_; }
  bool Filled() const { return filled_ && !destroyed_; }
  bool Destroyed() const { return destroyed_; }

 private:
  void Refresh();

  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  bool visible_ = true;
  bool filled_ = false;
  bool destroyed_ = false;
  engine::ObjectId view_;
};

}  // namespace sdk
