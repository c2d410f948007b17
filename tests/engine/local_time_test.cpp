// The one stored form of local times: strict reading, exact read-back.
#include <gtest/gtest.h>

#include "platform/engine/local_time.h"

namespace {

using engine::LocalDateTime;
using engine::ParseLocalDateTime;

TEST(LocalTime, ReadsOnlyTheFixedForm) {
  struct Case {
    const char* text;
    std::optional<LocalDateTime> want;
  };
  const Case cases[] = {
      {"2026-03-01T10:00:00", LocalDateTime{2026, 3, 1, 10, 0, 0}},
      {"0001-01-01T00:00:00", LocalDateTime{1, 1, 1, 0, 0, 0}},
      {"9999-12-31T23:59:59", LocalDateTime{9999, 12, 31, 23, 59, 59}},
      {"2024-02-29T12:30:45", LocalDateTime{2024, 2, 29, 12, 30, 45}},
      {"2000-02-29T00:00:00", LocalDateTime{2000, 2, 29, 0, 0, 0}},
      // Dates that do not exist.
      {"2026-02-29T10:00:00", std::nullopt},
      {"1900-02-29T10:00:00", std::nullopt},
      {"2026-04-31T10:00:00", std::nullopt},
      {"2026-13-01T10:00:00", std::nullopt},
      {"2026-00-10T10:00:00", std::nullopt},
      {"2026-01-00T10:00:00", std::nullopt},
      {"0000-01-01T00:00:00", std::nullopt},
      // Times that do not exist (a leap second included).
      {"2026-03-01T24:00:00", std::nullopt},
      {"2026-03-01T10:60:00", std::nullopt},
      {"2026-12-31T23:59:60", std::nullopt},
      // Other forms: a locale's, a space, a zone, a fraction, padding, signs, junk.
      {"3/1/2026 10:00:00 AM", std::nullopt},
      {"01.03.2026 10:00:00", std::nullopt},
      {"2026-03-01 10:00:00", std::nullopt},
      {"2026-03-01T10:00:00Z", std::nullopt},
      {"2026-03-01T10:00:00+01:00", std::nullopt},
      {"2026-03-01T10:00:00.5", std::nullopt},
      {" 2026-03-01T10:00:00", std::nullopt},
      {"2026-3-01T10:00:000", std::nullopt},
      {"+026-03-01T10:00:00", std::nullopt},
      {"2026-03-01t10:00:00", std::nullopt},
      {"20260301T100000", std::nullopt},
      {"", std::nullopt},
      {"garbage", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLocalDateTime(c.text), c.want) << c.text;
  EXPECT_EQ(ParseLocalDateTime(std::string_view("2026-03-01T10:00:0\0", 19)), std::nullopt) << "a NUL byte";
}

TEST(LocalTime, WhatIsWrittenReadsBackExactly) {
  for (const LocalDateTime& t : {LocalDateTime{2026, 3, 1, 9, 5, 7}, LocalDateTime{1, 1, 1, 0, 0, 0},
                                 LocalDateTime{9999, 12, 31, 23, 59, 59}}) {
    const std::string text = engine::FormatLocalDateTime(t);
    EXPECT_EQ(text.size(), 19u) << text;
    EXPECT_EQ(ParseLocalDateTime(text), t) << text;
  }
  EXPECT_EQ(engine::FormatLocalDateTime({2026, 3, 1, 9, 5, 7}), "2026-03-01T09:05:07");
}

TEST(LocalTime, AnInstantAndItsLocalTimeMeetAgain) {
  using std::chrono::seconds;
  using std::chrono::sys_seconds;
  for (const sys_seconds t : {sys_seconds(seconds(0)), sys_seconds(seconds(-1)), sys_seconds(seconds(1772359200)),
                              sys_seconds(seconds(1772359200 + 86400 * 200 + 3723))}) {
    const std::optional<LocalDateTime> local = engine::ToLocal(t);
    ASSERT_TRUE(local) << t.time_since_epoch().count();
    EXPECT_EQ(engine::FromLocal(*local), t) << engine::FormatLocalDateTime(*local);
  }
  EXPECT_FALSE(engine::FromLocal({2026, 2, 30, 0, 0, 0}));
  EXPECT_FALSE(engine::ToLocal(sys_seconds(seconds(400'000'000'000LL)))) << "year beyond 9999";
}

}  // namespace
