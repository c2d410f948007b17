// The ad placement helpers on a panel object, with and without an ad manager, and the owed
// interstitial paid once by whichever reader of "showAds" starts first.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "shell/ad_placements.h"
#include "tests/support/recording_ads.h"

namespace {

using Calls = std::vector<std::string>;

class PlacementTest : public ::testing::Test {
 protected:
  engine::Engine e;
  engine::Ref<testing_support::RecordingAds> ads;
  engine::ObjectRef panel;

  void SetUp() override {
    engine::GameObject& a = e.CreateObject("adsmanager");
    ads = &a.AddComponent<testing_support::RecordingAds>();
    e.Frame(0);
    ads.Get()->calls.clear();
    engine::GameObject& p = e.CreateObject("Panel");
    p.SetActive(false);
    panel = &p;
  }
  template <class Script>
  Script& Put() {
    return panel.Get()->AddComponent<Script>();
  }
  void Open(bool on) { panel.Get()->SetActive(on); }
  Calls Take() {
    Calls c = ads.Get()->calls;
    ads.Get()->calls.clear();
    return c;
  }
};

TEST_F(PlacementTest, ExitBigBannerSwapsTheBannersWhileOpen) {
  Put<shell::ExitBigBanner>();
  Open(true);
  EXPECT_EQ(Take(), (Calls{"HideBannerAdBottom", "ShowMediumBanner(bottom)"}));
  Open(false);
  EXPECT_EQ(Take(), (Calls{"ShowBannerBottom", "HideMediumBannerEvent"}));
}

TEST_F(PlacementTest, ShowBigBannerSwapsBackOnlyThroughOffBanner) {
  auto& big = Put<shell::showBigBanner>();
  Open(true);
  EXPECT_EQ(Take(), (Calls{"ShowMediumBanner(bottom)", "HideBannerAdBottom"}));
  Open(false);
  EXPECT_TRUE(Take().empty()) << "closed without offBanner: the medium rectangle stays";
  big.offBanner();
  EXPECT_EQ(Take(), (Calls{"ShowBannerBottom", "HideMediumBannerEvent"}));
}

TEST_F(PlacementTest, ShowBottomBannerShowsItOnEachOpening) {
  Put<shell::showBottomBanner>();
  Open(true);
  Open(false);
  Open(true);
  EXPECT_EQ(Take(), (Calls{"ShowBannerBottom", "ShowBannerBottom"}));
}

TEST_F(PlacementTest, WithoutAnAdManagerNothingIsCalled) {
  e.Destroy(ads.Get()->gameObject());
  e.Frame(0);
  Put<shell::ExitBigBanner>();
  Put<shell::showBottomBanner>();
  Open(true);
  Open(false);  // nothing to call, nothing breaks
  SUCCEED();
}

// "showAds" when a scene with AdsCallings (and, in some cases, a second reader) starts.
struct OwedCase {
  const char* name;
  int showAds;  // -1: absent
  bool withAds;
  int readers;
  int interstitials;
  int after;  // -1: still absent
};

class OwedTest : public ::testing::TestWithParam<OwedCase> {};

TEST_P(OwedTest, PaidOnceAtTheFirstReader) {
  const OwedCase& c = GetParam();
  engine::Engine e;
  if (c.showAds >= 0) e.prefs().SetInt("showAds", c.showAds);
  engine::Ref<testing_support::RecordingAds> ads;
  if (c.withAds) {
    engine::GameObject& a = e.CreateObject("adsmanager");
    ads = &a.AddComponent<testing_support::RecordingAds>();
    e.DontDestroyOnLoad(a);
  }
  e.RegisterScene("Arrival", 0, [&c](engine::Engine& en) {
    for (int i = 0; i < c.readers; ++i) en.CreateObject("AdsCallings").AddComponent<shell::AdsCallings>();
  });
  ASSERT_TRUE(e.LoadSceneNow("Arrival"));
  e.Frame(0);
  const int shown = ads ? static_cast<int>(std::count(ads.Get()->calls.begin(), ads.Get()->calls.end(), "ShowInterstitialAd")) : 0;
  EXPECT_EQ(shown, c.interstitials);
  if (c.after < 0) {
    EXPECT_FALSE(e.prefs().HasKey("showAds")) << "nothing is written";
  } else {
    EXPECT_EQ(e.prefs().GetInt("showAds"), c.after);
  }
}

const OwedCase kOwed[] = {
    {"OwedWithAds", 5, true, 1, 1, 1},
    {"OwedWithoutAds", 5, false, 1, 0, 1},
    {"Paid", 1, true, 1, 0, 1},
    {"Zero", 0, true, 1, 0, 0},
    {"Absent", -1, true, 1, 0, -1},
    {"TwoReaders", 5, true, 2, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(ShowAds, OwedTest, ::testing::ValuesIn(kOwed),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
