// Escape and Return reach the same operations as the buttons they stand for: Escape closes
// the top panel through its close button (on the bare main screen it opens the exit
// panel), Return confirms a dialog.
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "tests/menus/menu_fixture.h"

namespace menus_test {
namespace {

class KeysTest : public MenuTest {
 protected:
  void Key(const std::string& name) {
    e.input().PressKey(name);
    Frames(1);
  }
  // The calendar and the profile open by themselves on the first arrival, the calendar on
  // top: Escape closes the calendar, then the profile.
  void ArriveWithoutProfile() {
    Arrive();
    ASSERT_TRUE(Active("rewardPanel"));
    ASSERT_TRUE(Active("bgData"));
    Key("Escape");
    ASSERT_FALSE(Active("rewardPanel"));
    ASSERT_TRUE(Active("bgData"));
    Key("Escape");
    ASSERT_FALSE(Active("bgData"));
  }
};

TEST_F(KeysTest, EscapeClosesEachPanelThatHasACloseButton) {
  struct Case {
    const char* opener;
    const char* panel;
  };
  const Case cases[] = {
      {"EXitON", "ExitPanel"},
      {"WheelPanel_On", "WheelPopUp"},
      {"SettingMethod", "SettingPannel"},
      {"showCountryBar", "bgData"},
      {"ShowCalendar", "rewardPanel"},
  };
  ArriveWithoutProfile();
  for (const Case& c : cases) {
    Press(c.opener);
    Frames(1);
    ASSERT_TRUE(Active(c.panel)) << c.opener;
    Key("Escape");
    EXPECT_FALSE(Active(c.panel)) << c.panel;
    EXPECT_FALSE(Active("ExitPanel")) << "Escape on " << c.panel << " went on to the main screen";
  }
}

TEST_F(KeysTest, EscapeOnTheMainScreenAsksToLeaveAndReturnConfirms) {
  ArriveWithoutProfile();
  Key("Escape");
  EXPECT_TRUE(Active("ExitPanel"));
  EXPECT_FALSE(e.QuitRequested());
  Key("Return");
  EXPECT_TRUE(e.QuitRequested());
}

TEST_F(KeysTest, ReturnTakesTheTypedName) {
  Arrive();
  Press("clickNamesBtn");
  Get<engine::InputField>("textField").SetValue("Mia");
  Frames(1);
  Key("Return");
  EXPECT_FALSE(Active("bgData"));
  EXPECT_EQ(Get<engine::Text>("mainMenuText").text, "Mia");
}

}  // namespace
}  // namespace menus_test
