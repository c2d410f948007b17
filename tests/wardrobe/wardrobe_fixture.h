#pragma once
// The real "Level1" scene with its wardrobe, driven through the controller's operations: the
// step buttons and the forward and back presses, without playing step 1. The store records
// every integer write, so a test can tell a second write of the same value from none.
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "tests/level1/level1_fixture.h"
#include "wardrobe/categories.h"

namespace wardrobe_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using level1_test::kStep;
using levels::Level1Script;
using makeover::MakeoverLevel;
using wardrobe::WardrobeLevel;

class RecordingPrefs : public engine::MemoryPrefs {
 public:
  std::vector<std::pair<std::string, int>> writes;
  void SetInt(const std::string& key, int value) override {
    writes.emplace_back(key, value);
    MemoryPrefs::SetInt(key, value);
  }
};

inline constexpr float kMove = 1.1f;   // a panel or button move, and a little
inline constexpr float kPanel0 = 2.1f;  // the first step's framing, then panel 0's move

class WardrobeFixture : public level1_test::Level1Fixture {
 protected:
  void BeforeLoad() override { e.SetPrefs(std::make_unique<RecordingPrefs>()); }

  RecordingPrefs& Store() { return dynamic_cast<RecordingPrefs&>(e.prefs()); }
  int Writes(const std::string& key, int value) {
    int n = 0;
    for (const auto& [k, v] : Store().writes) n += k == key && v == value;
    return n;
  }

  void Forward() {
    L().SelectionMethod(0);
    Run(kMove);
  }
  void Back() {
    L().SelectionMethod(1);
    Run(kMove);
  }
  // The face step opened by its step button: the blush panel, counter 0.
  void OpenFace() {
    L().FirstStepMethod();
    Run(kPanel0);
  }
  // Forward presses from the blush panel to `panel`, pressing each step button where a step
  // closes, choosing nothing.
  void Reach(int panel) {
    OpenFace();
    while (L().SelectionCounter < panel) {
      Forward();
      const int now = L().SelectionCounter;
      if (now == 4) L().SecondStepMethod();
      if (now == 9) L().ThiredStepMethod();
      if (now == 16) L().ForthStepMethod();
      if (now == 4 || now == 9 || now == 16) Run(kMove);
    }
  }

  static Vec2 Anchored(const engine::ObjectRef& o) {
    return o.Get()->GetComponent<engine::RectTransform>()->AnchoredPosition();
  }
  bool ForwardShown() { return std::abs(Anchored(L().RightBtn5).x - MakeoverLevel::kForwardIn.x) < 0.5f; }
  bool ForwardAway() { return std::abs(Anchored(L().RightBtn5).x - WardrobeLevel::kForwardOut.x) < 0.5f; }
  bool AtMainPosition(int panel) {
    const Vec3 p = Of(L().AllSelectionOption[static_cast<size_t>(panel)]).transform.Position();
    const Vec3 spot = Of(L().mainPosition).transform.Position();
    return std::abs(p.x - spot.x) < 1e-3f && std::abs(p.y - spot.y) < 1e-3f;
  }
  bool On(const engine::ObjectRef& o) { return Of(o).ActiveSelf(); }
  bool MarkOn(const engine::ObjectRef& circle, size_t child) { return Of(circle).Child(child)->ActiveSelf(); }
  std::vector<engine::ObjectRef>& Items(shell::Category c) { return L().*wardrobe::Spec(c).items; }
  std::vector<engine::ObjectRef>& Buttons(shell::Category c) { return L().*wardrobe::Spec(c).buttons; }
  void Choose(shell::Category c, int index) { (L().*wardrobe::Spec(c).op)(index); }
  bool Logged(const std::string& text) {
    for (const std::string& line : e.log().Lines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace wardrobe_test
