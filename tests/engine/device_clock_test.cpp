#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "platform/engine/device.h"

namespace {

TEST(DeviceClockTest, SetTakesOnlyRealLocalTimesWithinTheYears) {
  struct Case {
    const char* text;
    bool accepted;
  };
  const Case cases[] = {
      {"2026-01-01 10:00:00", true},
      {"1970-01-01 00:00:00", true},
      {"2199-12-31 23:59:59", true},
      {"2028-02-29 12:00:00", true},
      {"2026-01-01 10:00:00 junk", false},
      {" 2026-01-01 10:00:00", false},
      {"2026-01-01 10:00", false},
      {"2026-1-1 10:00:00", false},
      {"9999-12-31 23:59:59", false},
      {"0000-01-01 00:00:00", false},
      {"1969-12-31 23:59:59", false},
      {"2200-01-01 00:00:00", false},
      {"2026-02-29 10:00:00", false},
      {"2026-04-31 10:00:00", false},
      {"2026-13-01 10:00:00", false},
      {"2026-01-01 24:00:00", false},
      {"2026-01-01 10:60:00", false},
      {"2026-01-01T10:00:00", false},
      {"", false},
  };
  for (const Case& c : cases) {
    engine::DeviceClock clock;
    EXPECT_EQ(clock.Set(c.text), c.accepted) << c.text;
    EXPECT_EQ(engine::ParseLocalTime(c.text).has_value(), c.accepted) << c.text;
  }
}

TEST(DeviceClockTest, SetShowsTheTimeAsked) {
  engine::DeviceClock clock;
  ASSERT_TRUE(clock.Set("2030-06-15 08:30:00"));
  const std::tm now = clock.LocalNow();
  EXPECT_EQ(now.tm_year + 1900, 2030);
  EXPECT_EQ(now.tm_mon, 5);
  EXPECT_EQ(now.tm_mday, 15);
  EXPECT_EQ(now.tm_hour, 8);
}

TEST(DeviceClockTest, MovesStayWithinTheYearsAndRefusedOnesChangeNothing) {
  struct Case {
    double hours;
    bool accepted;
  };
  const Case cases[] = {
      {24, true},
      {-24, true},
      {0, true},
      {2000000, false},  // from 2026 that passes 2199
      {-1000000, false},
      {1e300, false},
      {-1e300, false},
      {std::numeric_limits<double>::infinity(), false},
      {std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const Case& c : cases) {
    engine::DeviceClock clock;
    ASSERT_TRUE(clock.Set("2026-01-01 10:00:00"));
    const auto before = clock.Now();
    EXPECT_EQ(clock.MoveHours(c.hours), c.accepted) << c.hours;
    const auto moved = std::chrono::duration_cast<std::chrono::hours>(clock.Now() - before).count();
    EXPECT_NEAR(static_cast<double>(moved), c.accepted ? c.hours : 0, 1) << c.hours;
  }
}

TEST(DeviceClockTest, RepeatedLongMovesStopAtTheLastYear) {
  engine::DeviceClock clock;
  ASSERT_TRUE(clock.Set("1970-01-02 00:00:00"));
  EXPECT_TRUE(clock.MoveHours(1900000));  // to about 2186
  EXPECT_FALSE(clock.MoveHours(1900000));
  EXPECT_EQ(clock.LocalNow().tm_year + 1900, 2186);
}

}  // namespace
