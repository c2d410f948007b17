#pragma once
// Whether this run has advertising at all: the command line's --ads off switches the ad
// manager off (withoutAds) and, with nothing to consent to, leaves out the consent form.

namespace services {

struct AdsChoice {
  bool withoutAds = false;
};

}  // namespace services
