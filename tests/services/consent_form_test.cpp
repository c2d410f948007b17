#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/consent.h"
#include "platform/ui/button.h"
#include "services/consent_form.h"

namespace {

namespace fs = std::filesystem;

// One run of a scene holding the consent object, on an answer file that outlives the run.
struct ConsentRun {
  engine::Engine e;
  explicit ConsentRun(const std::string& file, bool online = true) {
    auto s = std::make_shared<sdk::SandboxSettings>();
    s->latencyMin = s->latencyMax = 0;
    e.Statics<sdk::AdNetwork>().Configure(s);
    e.Statics<sdk::ConsentInformation>().Configure(file);
    e.SetOnline(online);
    e.CreateObject("Consent_Form").AddComponent<services::Consent_Form>();
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) e.Frame(1.0f / 60);
  }
  bool Logged(const std::string& text) {
    for (const auto& line : e.log().Lines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

class ConsentFormTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() /
                 ("glowup-consent-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::string file = (dir / "consent.json").string();
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ConsentFormTest, FreshInstallIsAskedOnceAndTheAnswerIsKeptForTheNextRun) {
  {
    ConsentRun run(file);
    run.Seconds(0.15);
    EXPECT_FALSE(run.Logged("Showing Consent Form...")) << "asked 0.2 s after the scene starts";
    run.Seconds(0.2);
    ASSERT_TRUE(run.Logged("Showing Consent Form..."));
    engine::GameObject* accept = run.e.Find("ConsentAccept");
    ASSERT_NE(accept, nullptr);
    accept->GetComponent<engine::Button>()->Click();
    run.Seconds(0.1);
    EXPECT_TRUE(run.Logged("Consent obtained, ads can be requested."));
    EXPECT_EQ(run.e.Find("ConsentDialog"), nullptr);
  }
  ConsentRun again(file);
  again.Seconds(0.5);
  EXPECT_TRUE(again.Logged("Consent is not required or already obtained."));
  EXPECT_EQ(again.e.Find("ConsentDialog"), nullptr);
}

TEST_F(ConsentFormTest, OfflineAtTheDelayedStepAsksNothingEvenWhenTheNetworkReturns) {
  ConsentRun run(file, false);
  run.Seconds(0.5);
  run.e.SetOnline(true);
  run.Seconds(1);
  EXPECT_FALSE(run.Logged("Consent"));
  EXPECT_EQ(run.e.FindAny("ConsentDialog"), nullptr);
}

}  // namespace
