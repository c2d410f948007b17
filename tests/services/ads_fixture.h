#pragma once
// A run with the real ad manager on the sandbox network: loads answer at the next frame,
// full-screen ads close by themselves, and the ad manager logs every message.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/analytics.h"
#include "services/ads_manager.h"

namespace testing_support {

class AdsFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  engine::Engine e;
  std::shared_ptr<sdk::SandboxSettings> settings = std::make_shared<sdk::SandboxSettings>();
  engine::Ref<services::AdsManager> ads;
  engine::ObjectRef owner;

  AdsFixture() {
    settings->latencyMin = settings->latencyMax = 0;
    settings->autoClose = true;
    e.Statics<sdk::AdNetwork>().Configure(settings);
    owner = &e.CreateObject("Owner");
  }

  // Creates the ad manager switched off, configures it, and switches it on.
  services::AdsManager& Make(const std::function<void(services::AdsManager&)>& configure = {}) {
    engine::GameObject& o = e.CreateObject("adsmanager");
    o.SetActive(false);
    auto& m = o.AddComponent<services::AdsManager>();
    m.enableLogs = true;
    m.UseAppOpenAd = true;
    if (configure) configure(m);
    o.SetActive(true);
    ads = &m;
    return m;
  }
  // The manager with every start-up load done.
  services::AdsManager& Started(const std::function<void(services::AdsManager&)>& configure = {}) {
    services::AdsManager& m = Make(configure);
    Seconds(5);
    return m;
  }
  services::AdsManager& M() { return *ads.Get(); }
  sdk::AdNetwork& Network() { return sdk::AdNetwork::Current(); }
  std::string Showing() {
    const auto f = Network().Showing();
    return f ? sdk::FormatName(*f) : "none";
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  // Runs until no full-screen ad is on screen and its closing has been handled.
  void UntilClosed() {
    for (int i = 0; i < 60 * 10 && Network().Showing(); ++i) Frames(1);
    Frames(3);
  }
  int Logged(const std::string& text) {
    int n = 0;
    for (const auto& line : e.log().Lines()) n += line.find(text) != std::string::npos;
    return n;
  }
};

}  // namespace testing_support
