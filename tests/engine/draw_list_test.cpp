#include "platform/engine/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/engine/engine_fixture.h"

namespace engine_test {
namespace {

using ::testing::UnorderedElementsAreArray;

std::vector<std::string> Sprites(const Engine& e, DrawScope scope) {
  DrawList list;
  e.BuildDrawList(list, scope);
  std::vector<std::string> names;
  for (const DrawItem& item : list.items) names.push_back(item.sprite.sprite);
  return names;
}

// A wardrobe-like strip: panels side by side, one screen wide each, only the first on screen;
// each holds two item images, and one more panel is switched off.
class DrawListTest : public EngineTest {
 protected:
  void SetUp() override {
    Build([](Engine& e) {
      e.sprites().Add({"item", {100, 100}, {0.5f, 0.5f}, {}, {}, "test"});
      GameObject& canvas = CreateCanvas(e, "Canvas");
      for (int p = 0; p < 4; ++p) {
        GameObject& panel = e.CreateObject("Panel" + std::to_string(p), &canvas);
        panel.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {1080, 600}, {1080.0f * p, 0});
        panel.SetActive(p != 3);
        for (int i = 0; i < 2; ++i) {
          GameObject& item = e.CreateObject("Item" + std::to_string(i), &panel);
          item.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {200, 200}, {-300.0f + 600 * i, 0});
          item.AddComponent<Image>().sprite = "p" + std::to_string(p) + "." + std::to_string(i);
        }
      }
      // A world sprite half off the left edge still shows; one wholly past the top does not.
      e.CreateObject("Edge").AddComponent<SpriteRenderer>().sprite = "item";
      e.Find("Edge")->transform.localPosition = {-2.9f, 0, 0};
      e.CreateObject("Above").AddComponent<SpriteRenderer>().sprite = "item";
      e.Find("Above")->transform.localPosition = {0, 5.3f, 0};
    });
  }
};

TEST_F(DrawListTest, OffScreenPanelsAreCulledAndTheirOnScreenSiblingsDrawn) {
  EXPECT_THAT(Sprites(run_, DrawScope::Visible), UnorderedElementsAreArray({"p0.0", "p0.1", "item"}));
  // Slid half a screen along, the first panel's right item and the second's left one show.
  run_.Find("Canvas/Panel0")->GetComponent<RectTransform>()->SetAnchoredPosition({-540, 0});
  run_.Find("Canvas/Panel1")->GetComponent<RectTransform>()->SetAnchoredPosition({540, 0});
  EXPECT_THAT(Sprites(run_, DrawScope::Visible), UnorderedElementsAreArray({"p0.1", "p1.0", "item"}));
}

TEST_F(DrawListTest, EverythingHoldsWhatIsOffScreenOrSwitchedOff) {
  EXPECT_THAT(Sprites(run_, DrawScope::Everything),
              UnorderedElementsAreArray({"p0.0", "p0.1", "p1.0", "p1.1", "p2.0", "p2.1", "p3.0", "p3.1", "item", "item"}));
}

}  // namespace
}  // namespace engine_test
