/*
 * Keeps a banner's drawn object in step with three flags. The object is active while the view is
 * both visible and filled, so Show before a load finishes displays nothing until the load fills
 * it. Destroy is final: later loads, Show and Hide leave the screen unchanged.
 */
#include "platform/sdk/banner_view.h"

#include "platform/engine/engine.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/sandbox_views.h"

namespace sdk {

std::shared_ptr<BannerView> BannerView::Create(const std::string& adUnitId, AdSize size, AdPosition position) {
  auto view = std::make_shared<BannerView>(adUnitId, size, position);
  AdNetwork::Current().Track(view);
  return view;
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
  AdNetwork& network = AdNetwork::Current();
  if (engine::GameObject* host = engine::Engine::Current().Resolve(network.Host()))
    view_ = views::BuildBanner(*host, size_, position_);
}

BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest&) {
  if (destroyed_) return;
  AdNetwork& network = AdNetwork::Current();
  // The weak pointer lets a banner be released while its load is pending; the callback then does
  // nothing.
  network.AfterLatency([weak = weak_from_this(), &network] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    // A refused load keeps what the view showed before, as a phone's banner does.
    if (!network.LoadRefusal()) self->filled_ = true;
    self->Refresh();
  });
}

void BannerView::Show() {
  visible_ = true;
  Refresh();
}

void BannerView::Hide() {
  visible_ = false;
  Refresh();
}

void BannerView::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // The destructor also comes through here, possibly when no engine is current to resolve the
  // view.
  if (!engine::Engine::HasCurrent()) return;
  engine::Engine& e = engine::Engine::Current();
  if (engine::GameObject* o = e.Resolve(view_)) e.Destroy(*o);
}

void BannerView::Refresh() {
  if (destroyed_ || !engine::Engine::HasCurrent()) return;
  if (engine::GameObject* o = engine::Engine::Current().Resolve(view_)) o->SetActive(visible_ && filled_);
}

}  // namespace sdk
