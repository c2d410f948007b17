// The daily reward calendar on the real main menu: what each stored state and clock move
// offers, a claim's effects, the week's reset and the countdown's form.
#include <array>
#include <cctype>
#include <functional>
#include <optional>

#include "menus/reward_timer.h"
#include "platform/engine/local_time.h"
#include "platform/engine/particles.h"
#include "shell/keys.h"
#include "shell/store.h"
#include "tests/menus/menu_fixture.h"

namespace menus_test {
namespace {

using menus::RewardTimer;
using Days = std::array<int, RewardTimer::kDays>;

constexpr int kNone = -1;

class RewardTimerTest : public MenuTest {
 public:
  void SetUp() override {
    MenuTest::SetUp();
    // A whole second, so stored claim times (to the second) sit exactly where a case puts them.
    ASSERT_TRUE(e.clock().Set("2026-03-01 10:00:00"));
  }

  // The stored form of the clock's time `hours` ago (ahead, when negative).
  std::string Ago(double hours) {
    const auto at = e.clock().Now() - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                          std::chrono::duration<double>(hours * 3600));
    const auto local = engine::ToLocal(std::chrono::floor<std::chrono::seconds>(at));
    if (!local) throw std::runtime_error("the clock shows no date");
    return engine::FormatLocalDateTime(*local);
  }

 protected:

  void StoreWeek(const Days& days, int lastClaimedDay, int clicked) {
    for (int d = 0; d < RewardTimer::kDays; ++d)
      if (days[static_cast<size_t>(d)]) shell::WriteInt(shell::keys::Day, d, days[static_cast<size_t>(d)]);
    if (lastClaimedDay) shell::WriteInt(shell::keys::lastClaimedDay, lastClaimedDay);
    if (clicked) shell::WriteInt(shell::keys::clicked, clicked);
  }

  RewardTimer& Calendar() {
    Arrive();
    Frames(1);  // the first fixed step
    RewardTimer* timer = RewardTimer::Instance();
    if (!timer) throw std::runtime_error("the calendar did not start");
    return *timer;
  }

  static std::string Day(const char* list, int d) { return std::string(list) + "[" + std::to_string(d) + "]"; }
  bool On(const std::string& name) { return Obj(name).ActiveSelf(); }

  // The one day whose claim button is on, kNone for none; two at once fail the test.
  int Offered() {
    int offered = kNone;
    for (int d = 0; d < RewardTimer::kDays; ++d) {
      EXPECT_EQ(On(Day("ClaimBtns", d)), On(Day("readyReward", d))) << "button and highlight of day " << d;
      if (!On(Day("ClaimBtns", d))) continue;
      EXPECT_EQ(offered, kNone) << "days " << offered << " and " << d << " both offered";
      offered = d;
    }
    return offered;
  }
  Days StoredDays() {
    Days days{};
    for (int d = 0; d < RewardTimer::kDays; ++d) days[static_cast<size_t>(d)] = shell::ReadInt(shell::keys::Day, d);
    return days;
  }
  engine::Text& Countdown() { return Get<engine::Text>("timeText"); }
  int CalendarErrors() {
    int n = 0;
    for (const std::string& line : e.log().Lines()) n += line.starts_with("error: RewardTimer");
    return n;
  }
};

struct Case {
  const char* name;
  Days days;
  int lastClaimedDay, clicked;
  std::function<std::string(RewardTimerTest&)> lastClaimed;  // empty: never claimed
  // What the main screen shows after its start and first fixed step.
  int offered;
  bool open;
  const char* countdown;  // nullptr: hidden
  int lastClaimedDayAfter, clickedAfter;
  int errors;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::function<std::string(RewardTimerTest&)> Ago(double hours) {
  return [hours](RewardTimerTest& t) { return t.Ago(hours); };
}
std::function<std::string(RewardTimerTest&)> Text(const char* text) {
  return [text](RewardTimerTest&) { return std::string(text); };
}

const Days kNoDays{}, kDay0{1}, kDays01{1, 1}, kDays0to5{1, 1, 1, 1, 1, 1, 0};

const Case kCases[] = {
    {"fresh store", kNoDays, 0, 0, nullptr, 0, true, nullptr, 0, 0, 0},
    {"a day after day 0", kDay0, 0, 0, Ago(24), 1, true, nullptr, 1, 1, 0},
    {"day 1 advanced, a later start", kDay0, 1, 1, Ago(30), 1, true, nullptr, 1, 1, 0},
    {"day 6 advanced, a restart", kDays0to5, 6, 1, Ago(26), 6, true, nullptr, 6, 1, 0},
    {"23 h 59 min after day 0", kDay0, 0, 0, Ago(23 + 59.0 / 60), kNone, false, "00:00:59", 0, 0, 0},
    {"clock set back 5 h", kDay0, 0, 0, Ago(-5), kNone, false, "28:59:59", 0, 0, 0},
    {"clock set back 30 h: hours wrap at 48", kDay0, 0, 0, Ago(-30), kNone, false, "05:59:59", 0, 0, 0},
    {"clock set back four days", kDay0, 0, 0, Ago(-96), kNone, false, "23:59:59", 0, 0, 0},
    {"three days away: one day on", kDays01, 1, 0, Ago(72), 2, true, nullptr, 2, 1, 0},
    {"week reset two hours ago", kNoDays, 0, 0, Ago(2), kNone, false, "21:59:59", 0, 0, 0},
    {"a day after the week's reset", kNoDays, 0, 0, Ago(24), 0, true, nullptr, 0, 0, 0},
    {"another form of LastClaimed", kDays01, 1, 0, Text("3/1/2026 10:00:00 AM"), 2, true, nullptr, 2, 1, 1},
    {"garbage LastClaimed", kNoDays, 0, 0, Text("\x01garbage"), 0, true, nullptr, 0, 0, 1},
    {"LastClaimed far in the future", kDays01, 1, 0, Text("2999-01-01T00:00:00"), 2, true, nullptr, 2, 1, 1},
};

class StoredWeek : public RewardTimerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(StoredWeek, OffersWhatTheWeekSays) {
  const Case& c = GetParam();
  StoreWeek(c.days, c.lastClaimedDay, c.clicked);
  if (c.lastClaimed) shell::WriteText(shell::keys::LastClaimed, c.lastClaimed(*this));
  Calendar();
  Frames(10);  // later fixed steps change nothing
  EXPECT_EQ(Offered(), c.offered);
  EXPECT_EQ(Active("rewardPanel"), c.open);
  EXPECT_EQ(Countdown().Enabled(), c.countdown != nullptr);
  if (c.countdown) {
    EXPECT_EQ(Countdown().text, c.countdown);
  }
  EXPECT_EQ(shell::ReadInt(shell::keys::lastClaimedDay), c.lastClaimedDayAfter);
  EXPECT_EQ(shell::ReadInt(shell::keys::clicked), c.clickedAfter);
  EXPECT_EQ(StoredDays(), c.days) << "day marks are the claims' alone";
  for (int d = 0; d < RewardTimer::kDays; ++d)
    EXPECT_EQ(On(Day("Claimed", d)), c.days[static_cast<size_t>(d)] == 1) << "tick of day " << d;
  EXPECT_EQ(CalendarErrors(), c.errors) << "an unreadable claim time is logged once";
}

INSTANTIATE_TEST_SUITE_P(Calendar, StoredWeek, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

TEST_F(RewardTimerTest, ClaimingADayMarksItCreditsItsCoinsAndCountsDown) {
  shell::WriteInt(shell::keys::CoinsValue, 20);
  Calendar();
  Press("ClaimBtns[0]");
  EXPECT_EQ(StoredDays(), (Days{1}));
  EXPECT_EQ(shell::ReadInt(shell::keys::lastClaimedDay), 0);
  EXPECT_EQ(shell::ReadInt(shell::keys::clicked), 0);
  EXPECT_EQ(shell::ReadText(shell::keys::LastClaimed), Ago(0));
  EXPECT_EQ(shell::Coins(), 20 + RewardTimer::kDayRewards[0]);
  EXPECT_EQ(Get<engine::Text>("_CoinsText").text, "70") << "the main screen's counter at once";
  EXPECT_EQ(SoundCount("CoinsSound"), 1);
  EXPECT_TRUE(Get<engine::ParticleSystem>("claimParticle").IsPlaying());
  EXPECT_FALSE(On("ClaimBtns[0]"));
  EXPECT_FALSE(On("readyReward[0]"));
  EXPECT_TRUE(On("Claimed[0]"));
  EXPECT_TRUE(Active("congratesPanel"));
  Frames(2);
  EXPECT_TRUE(Countdown().Enabled());
  EXPECT_EQ(Countdown().text, "23:59:59");
  Seconds(1.9f);
  EXPECT_TRUE(Active("congratesPanel"));
  Seconds(0.2f);
  EXPECT_FALSE(Active("congratesPanel")) << "the congratulation shows for 2 s";
  EXPECT_EQ(Offered(), kNone);
}

TEST_F(RewardTimerTest, ADayPassingWhileTheScreenIsOpenOffersTheNextDayWithoutOpeningTheCalendar) {
  RewardTimer& timer = Calendar();
  Press("ClaimBtns[0]");
  timer.back();
  e.clock().MoveHours(24);
  Frames(3);
  EXPECT_EQ(Offered(), 1);
  EXPECT_EQ(shell::ReadInt(shell::keys::lastClaimedDay), 1);
  EXPECT_EQ(shell::ReadInt(shell::keys::clicked), 1);
  EXPECT_FALSE(Active("rewardPanel"));
  const int clicks = SoundCount("buttonClick");
  Press("ShowCalendar");
  EXPECT_TRUE(Active("rewardPanel"));
  EXPECT_EQ(SoundCount("buttonClick"), clicks + 1);
}

TEST_F(RewardTimerTest, ClaimingTheSeventhDayStartsANewWeekADayLater) {
  StoreWeek({1, 1, 1, 1, 1, 1, 0}, 6, 1);
  shell::WriteText(shell::keys::LastClaimed, Ago(25));
  Calendar();
  Press("ClaimBtns[6]");
  EXPECT_EQ(shell::ReadInt(shell::keys::lastClaimedDay), 0);
  EXPECT_EQ(StoredDays(), Days{});
  EXPECT_EQ(shell::Coins(), RewardTimer::kDayRewards[6]);
  EXPECT_TRUE(On("Claimed[6]")) << "the finished week's ticks stay until the scene reloads";
  e.clock().MoveHours(23.9);
  Frames(3);
  EXPECT_EQ(Offered(), kNone);
  e.clock().MoveHours(0.1);
  Frames(3);
  EXPECT_EQ(Offered(), 0);
  EXPECT_EQ(shell::ReadInt(shell::keys::lastClaimedDay), 0);
}

TEST_F(RewardTimerTest, ClosingShowsTheOwedInterstitialWhenThereIsAnAdManager) {
  RewardTimer& timer = Calendar();
  timer.back();
  EXPECT_FALSE(Active("rewardPanel")) << "no ad manager: only closes";
  AddAds();
  Press("ShowCalendar");
  Press("back");
  EXPECT_FALSE(Active("rewardPanel"));
  EXPECT_EQ(AdCount("ShowInterstitialAd"), 1);
}

TEST_F(RewardTimerTest, TheCountdownShowsHoursModulo48MinutesAndSeconds) {
  RewardTimer& timer = Calendar();
  const std::pair<float, const char*> cases[] = {
      {86399.5f, "23:59:59"}, {59.98f, "00:00:59"}, {0, "00:00:00"}, {-0.01f, "00:00:00"},
      {3661, "01:01:01"},     {172801, "00:00:01"}, {104400, "29:00:00"},
  };
  for (const auto& [t, want] : cases) {
    timer.DisplayTime(t);
    EXPECT_EQ(Countdown().text, want) << t;
  }
}

}  // namespace
}  // namespace menus_test
