#pragma once
// Ad placements tied to scene objects, with no code in the screens: a pop-up carrying
// ExitBigBanner (or showBigBanner) swaps the bottom banner for a medium rectangle at the
// bottom while it is open; showBottomBanner shows the bottom banner when its object comes
// on; AdsCallings pays, as its scene starts, the interstitial a home button owed. Every call
// is skipped when no ad manager is registered.
#include "platform/engine/behaviour.h"

namespace shell {

// Opening swaps in the medium rectangle; only offBanner (bound to a control) swaps back.
class showBigBanner : public engine::Behaviour {
 public:
  void OnEnable() override;
  void offBanner();
};

class showBottomBanner : public engine::Behaviour {
 public:
  void OnEnable() override;
};

// Opening swaps in the medium rectangle, closing puts the bottom banner back.
class ExitBigBanner : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

class AdsCallings : public engine::Behaviour {
 public:
  void Start() override;
};

// "showAds" = 5: ask for the owed interstitial (when an ad manager exists) and write 1; any
// other value: nothing. The main screen's start makes the same test.
void PayOwedInterstitial();

}  // namespace shell
