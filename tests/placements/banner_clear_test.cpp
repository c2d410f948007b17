// Banners never cover a control: over every scene of the game, no button a player can reach
// meets the strip of a banner that can be shown there. The top and bottom banners, once
// shown, stay across scenes, so every scene keeps both strips clear; a pop-up that swaps in
// the medium rectangle keeps its buttons above it while it is open.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/sdk/ad_types.h"
#include "platform/sdk/banner_view.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "shell/ad_placements.h"
#include "tests/level1/level1_fixture.h"

namespace {

struct Box {
  float left, top, right, bottom;  // reference pixels, y down
  bool Meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

constexpr float kW = engine::Camera::kReferenceWidth, kH = engine::Camera::kReferenceHeight;

// A banner view of the sandbox network: centred, at the top or bottom edge.
Box Strip(sdk::AdSize size, bool top) {
  const float w = static_cast<float>(size.width) * sdk::kCanvasPixelsPerDp;
  const float h = static_cast<float>(size.height) * sdk::kCanvasPixelsPerDp;
  return {(kW - w) / 2, top ? 0 : kH - h, (kW + w) / 2, top ? h : kH};
}

class BannerClearTest : public ::testing::TestWithParam<std::string> {
 protected:
  engine::Engine e;

  void SetUp() override {
    level1_test::RegisterGame(e);
    ASSERT_TRUE(e.LoadSceneNow(GetParam()));
    e.Frame(0);
  }

  Box ScreenBox(const engine::RectTransform& rt) const {
    const engine::Vec2 c = e.camera().WorldToScreen(rt.WorldCenter());
    const engine::Vec2 s = rt.WorldSize() * (1 / e.camera().UnitsPerPixel());
    return {c.x - s.x / 2, c.y - s.y / 2, c.x + s.x / 2, c.y + s.y / 2};
  }

  // Every button under root that is switched on and lies on the screen, and what it meets.
  // The main menu's country bar swaps the top banner for a medium rectangle of its own and
  // is judged apart.
  std::vector<std::string> Covered(engine::GameObject& root, const std::vector<Box>& strips, bool skipCountryBar = false) {
    std::vector<std::string> faults;
    const Box screen{0, 0, kW, kH};
    std::vector<engine::GameObject*> stack{&root};
    while (!stack.empty()) {
      engine::GameObject* o = stack.back();
      stack.pop_back();
      if (!o->ActiveInHierarchy() || (skipCountryBar && o->Name() == "countryName")) continue;
      for (size_t i = 0; i < o->ChildCount(); ++i) stack.push_back(o->Child(i));
      const auto* rt = o->GetComponent<engine::RectTransform>();
      if (!rt || !o->GetComponent<engine::Button>()) continue;
      const Box b = ScreenBox(*rt);
      if (!b.Meets(screen)) continue;
      for (const Box& s : strips)
        if (b.Meets(s)) faults.push_back(fmt::format("{} ({:.0f},{:.0f})-({:.0f},{:.0f})", o->Name(), b.left, b.top, b.right, b.bottom));
    }
    return faults;
  }
};

TEST_P(BannerClearTest, NoButtonMeetsAShownBanner) {
  const std::vector<Box> banners{Strip(sdk::kBanner, true), Strip(sdk::kBanner, false)};
  for (engine::ObjectId id : e.Roots()) {
    engine::GameObject* root = e.Resolve(id);
    if (!root) continue;
    EXPECT_TRUE(Covered(*root, banners, true).empty()) << ::testing::PrintToString(Covered(*root, banners, true));
  }
}

TEST_P(BannerClearTest, PopUpsKeepTheirButtonsAboveTheMediumRectangle) {
  std::vector<engine::GameObject*> popUps;
  e.Walk([&](engine::GameObject& o) {
    if (o.GetComponent<shell::ExitBigBanner>() || o.GetComponent<shell::showBigBanner>()) popUps.push_back(&o);
    return true;
  });
  // The top banner may stay while the medium rectangle replaces the bottom one.
  const std::vector<Box> banners{Strip(sdk::kBanner, true), Strip(sdk::kMediumRectangle, false)};
  for (engine::GameObject* p : popUps) {
    p->SetActive(true);
    EXPECT_TRUE(Covered(*p, banners).empty()) << p->Name() << ": " << ::testing::PrintToString(Covered(*p, banners));
    p->SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BannerClearTest,
                         ::testing::Values("MainMenu", "LoadingMenu", "Level1", "Level2", "Level3", "SelectionScene",
                                           "NewLevels"));

}  // namespace
