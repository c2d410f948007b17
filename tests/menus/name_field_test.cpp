// The profile's name field takes characters only while the name still fits the field and
// the main screen's bar, measured with the fonts that draw it.
#include <memory>

#include "platform/render/font_set.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/menus/menu_fixture.h"

namespace menus_test {
namespace {

class NameFieldTest : public MenuTest {
 protected:
  std::shared_ptr<render::FontSet> fonts = std::make_shared<render::FontSet>(e.log());

  void SetUp() override {
    MenuTest::SetUp();
    ASSERT_EQ(fonts->Error(), "");
    e.SetTextMeasure([f = fonts](const std::string& text, bool bold, float px) {
      return static_cast<float>(f->Measure(text, bold, static_cast<int>(px)));
    });
  }
  engine::InputField& Field() { return Get<engine::InputField>("textField"); }
  float Width(const std::string& text) { return *e.MeasureText(text, Field().Display()->bold, Field().Display()->fontPixels); }
};

TEST_F(NameFieldTest, TypingStopsWhereTheNameWouldNoLongerFit) {
  struct Case {
    const char* what;
    std::string typed;
  };
  const Case cases[] = {
      {"latin", "Anastasia Maximiliana Wolkenstein-Trostburg"},
      {"wide letters", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
      {"CJK", "日本語の名前はとても長いです日本語の名前"},
  };
  Arrive();
  Press("clickNamesBtn");
  Field().Focus();
  for (const Case& c : cases) {
    Field().SetValue("");
    e.input().TypeText(c.typed);
    Frames(1);
    const std::string kept = Field().Value();
    ASSERT_FALSE(kept.empty()) << c.what;
    ASSERT_LT(kept.size(), c.typed.size()) << c.what << ": nothing was cut";
    ASSERT_EQ(c.typed.compare(0, kept.size(), kept), 0) << c.what << ": the kept part is not the typed start";
    EXPECT_LE(Width(kept), Field().fitWidth) << c.what;
    // It stopped at the limit, not before: the next character would pass it.
    const std::string rest = c.typed.substr(kept.size());
    const size_t next = render::EncodeUtf8(render::DecodeUtf8(rest).front()).size();
    EXPECT_GT(Width(kept + rest.substr(0, next)), Field().fitWidth) << c.what;
    EXPECT_EQ(e.prefs().GetString("selectedName", ""), kept) << c.what;
  }
}

TEST_F(NameFieldTest, TheCapFitsTheMainScreensBar) {
  Arrive();
  const auto& bar = Get<engine::RectTransform>("mainMenuText");
  EXPECT_LE(Field().fitWidth, bar.sizeDelta.x);
  EXPECT_EQ(Field().Display()->fontPixels, Get<engine::Text>("mainMenuText").fontPixels);
}

}  // namespace
}  // namespace menus_test
