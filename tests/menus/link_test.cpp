#include <string>
#include <vector>

#include "menus/link_opener.h"
#include "tests/menus/menu_fixture.h"

namespace menus_test {
namespace {

// Every link the device was given; nothing leaves the test.
class RecordingOpener : public engine::UrlOpener {
 public:
  RecordingOpener(std::vector<std::string>& opened, bool works) : opened_(opened), works_(works) {}
  bool Open(const std::string& link, engine::Log&) override {
    opened_.push_back(link);
    return works_;
  }

 private:
  std::vector<std::string>& opened_;
  bool works_;
};

class LinkTest : public MenuTest {
 protected:
  std::vector<std::string> opened;
  void SetUp() override {
    MenuTest::SetUp();
    e.log().SetStderr(false);
    e.SetUrlOpener(std::make_unique<RecordingOpener>(opened, true));
  }
  bool Logged(const std::string& text) {
    for (const auto& line : e.log().Lines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

struct LinkCase {
  const char* name;
  std::string link;
  bool opens;
};

class Links : public LinkTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(Links, OnlyWebLinksLeaveTheGame) {
  const LinkCase& c = GetParam();
  menus::MianScreen& screen = Arrive();
  const int clicks = SoundCount("buttonClick");
  screen.openLink(c.link);
  EXPECT_EQ(SoundCount("buttonClick"), clicks + 1);
  if (c.opens) {
    EXPECT_EQ(opened, std::vector<std::string>{c.link});
    EXPECT_TRUE(menus::LinkProblem(c.link).empty());
  } else {
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Logged("openLink: refused"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    MainScreen, Links,
    ::testing::Values(LinkCase{"Https", "https://example.org/games?id=7&x=1#top", true},
                      LinkCase{"Http", "http://example.org", true},
                      LinkCase{"UpperCaseScheme", "HTTPS://EXAMPLE.ORG/", true},
                      LinkCase{"PortAndUser", "https://user@example.org:8443/a", true},
                      LinkCase{"Ipv6Host", "http://[::1]:8080/", true},
                      LinkCase{"Empty", "", false},
                      LinkCase{"NoScheme", "example.org", false},
                      LinkCase{"LooksLikeAnOption", "--help", false},
                      LinkCase{"FileScheme", "file:///etc/passwd", false},
                      LinkCase{"Javascript", "javascript:alert(1)", false},
                      LinkCase{"OtherScheme", "ftp://example.org", false},
                      LinkCase{"SchemeOnly", "https://", false},
                      LinkCase{"NoHost", "https:///path", false},
                      LinkCase{"OnlyUserInfo", "https://user@/", false},
                      LinkCase{"Space", "https://example.org/a b", false},
                      LinkCase{"ShellTricks", "https://example.org/`reboot`;$(id)", true},
                      LinkCase{"Newline", "https://example.org/\nrm -rf ~", false},
                      LinkCase{"NonAscii", "https://exämple.org", false},
                      LinkCase{"TooLong", "https://example.org/" + std::string(2100, 'a'), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkTest, TheSceneLinkButtonOpensItsLink) {
  Arrive();
  Press("openLink");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(menus::LinkProblem(opened[0]).empty()) << opened[0];
}

TEST_F(LinkTest, RefusedLinksAreLoggedReadably) {
  Arrive();
  menus::MianScreen::instance()->openLink("javascript:\x1b[2J\nx" + std::string(300, 'y'));
  const auto lines = e.log().Lines();
  ASSERT_FALSE(lines.empty());
  const std::string& line = lines.back();
  EXPECT_NE(line.find("\\x1b"), std::string::npos);
  EXPECT_NE(line.find("\\x0a"), std::string::npos);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_LT(line.size(), 400u);
}

TEST_F(LinkTest, ADeviceThatCannotOpenIsReported) {
  e.SetUrlOpener(std::make_unique<RecordingOpener>(opened, false));
  EXPECT_FALSE(menus::OpenLink(e, "https://example.org"));
}

TEST_F(LinkTest, WithoutABrowserTheLinkIsOnlyLogged) {
  engine::Engine plain;
  plain.log().SetStderr(false);
  EXPECT_TRUE(menus::OpenLink(plain, "https://example.org/x"));
  bool logged = false;
  for (const auto& line : plain.log().Lines()) logged |= line.find("would open https://example.org/x") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace menus_test
