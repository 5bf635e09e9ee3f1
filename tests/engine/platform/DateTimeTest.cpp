/*
 * Checks the calendar date and time value: its fixed text form and strict parser, its conversion
 * to seconds since 1970 and back, and the clock that can be set. The text and seconds tests are
 * plain arithmetic on given dates. The clock test changes state shared by all users of DateTime,
 * so it ends by handing the clock back to the system.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

#include "engine/platform/DateTime.h"

using engine::DateTime;

namespace {

TEST(DateTimeText, IsZeroPaddedAndParsesBack) {
    // Years 1 and 9999 try the padding and the four-digit limit; 2000 is a leap year because it
    // divides by 400.
    const DateTime cases[] = {
        {2025, 1, 2, 3, 4, 5}, {2024, 2, 29, 23, 59, 59}, {2000, 2, 29, 0, 0, 0}, {1, 12, 31, 12, 0, 0}, {9999, 6, 30, 7, 8, 9},
    };
    EXPECT_EQ(cases[0].ToString(), "2025-01-02 03:04:05");
    EXPECT_EQ(cases[3].ToString(), "0001-12-31 12:00:00");
    for (const auto& t : cases) EXPECT_EQ(DateTime::Parse(t.ToString()), t) << t.ToString();
}

TEST(DateTimeText, ParserRefusesAnythingButTheExactForm) {
    // Several cases are 19 characters long like a good text, so a length check is not enough:
    // "+025" and "-1" would pass a lenient number reader, and "0:00:000" has its separators in the
    // wrong place.
    const char* cases[] = {
        "",
        "2025-01-01",
        "2025-13-01 00:00:00",
        "2025-00-10 00:00:00",
        "2025-01-00 00:00:00",
        "2025-01-32 00:00:00",
        "2025-04-31 00:00:00",
        "2025-02-29 00:00:00",  // not a leap year
        "2100-02-29 00:00:00",  // centuries leap only every fourth
        "2025-01-01 24:00:00",
        "2025-01-01 00:60:00",
        "2025-01-01 00:00:60",
        "2025-01-01 00:00:00x",
        "2025-01-01 00:00:00 ",
        " 2025-01-01 00:00:00",
        "2025-1-01 00:00:00",
        "2025-01-01 0:00:000",
        "2025/01/01 00:00:00",
        "2025-01-01T00:00:00",
        "+025-01-01 00:00:00",
        "2025-01-01 -1:00:00",
        "2025-01-01 0a:00:00",
        "01/02/2025 10:00:00",
        "1/2/2025 10:00:00 AM",
    };
    for (const char* text : cases) EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
    // The length is given so that the zero byte stays in the string as its 19th character;
    // otherwise the text would end at 18 and merely be too short.
    EXPECT_FALSE(DateTime::Parse(std::string("2025-01-01 00:00:0\0", 19)).has_value());
}

TEST(DateTimeSeconds, FollowTheGregorianCalendar) {
    EXPECT_EQ((DateTime{1970, 1, 1, 0, 0, 0}.ToSeconds()), 0);
    EXPECT_EQ((DateTime{2000, 1, 1, 0, 0, 0}.ToSeconds()), 946684800);
    // One more than the largest signed 32-bit number, so the count needs a wider type.
    EXPECT_EQ((DateTime{2038, 1, 19, 3, 14, 8}.ToSeconds()), 2147483648LL);
    // Times before 1970 are negative and must round down to the previous day, not towards zero.
    EXPECT_EQ(DateTime::FromSeconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
    EXPECT_EQ(DateTime::FromSeconds(951782400), (DateTime{2000, 2, 29, 0, 0, 0}));
    // Day by day over four centuries both ways: consecutive days are 86400 s apart and every
    // day maps back to itself.
    long long previous = DateTime{1799, 12, 31, 13, 5, 7}.ToSeconds();
    // The day loop has no limit of its own: it ends at the first date Parse refuses, such as 31
    // April, so the parser and the seconds arithmetic check each other's month lengths. Four
    // hundred years are one full cycle of leap years.
    for (int year = 1800; year < 2200; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; DateTime::Parse(DateTime{year, month, day}.ToString()); ++day) {
                const DateTime t{year, month, day, 13, 5, 7};
                ASSERT_EQ(t.ToSeconds() - previous, 86400) << t.ToString();
                ASSERT_EQ(DateTime::FromSeconds(t.ToSeconds()), t);
                previous = t.ToSeconds();
            }
}

TEST(DateTimeSeconds, DifferenceSpansMonthsAndYears) {
    const DateTime before{2024, 12, 31, 23, 30, 0};
    const DateTime after{2025, 1, 1, 1, 0, 15};
    // 30 minutes to midnight, then 1 hour and 15 seconds: 1800 + 3600 + 15 = 5415.
    EXPECT_EQ(after.TotalSecondsSince(before), 5415.0);
    EXPECT_EQ(before.TotalSecondsSince(after), -5415.0);
}

TEST(DateTimeClock, SetClockRunsOnFromTheSetTime) {
    const DateTime at{2024, 12, 31, 23, 59, 59};
    DateTime::SetClock(at);
    EXPECT_LE(DateTime::Now().TotalSecondsSince(at), 1.0);
    DateTime later = DateTime::Now();
    // Polls every 10 ms for at most about 3 s and stops at the first change, which must carry
    // through seconds, day, month and year together.
    for (int i = 0; i < 300 && later == at; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        later = DateTime::Now();
    }
    EXPECT_EQ(later, (DateTime{2025, 1, 1, 0, 0, 0}));

    DateTime::ResetClock();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    const DateTime real{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    // The two clocks are read one after the other and may fall on either side of a second, hence
    // the tolerance.
    EXPECT_LE(std::abs(DateTime::Now().TotalSecondsSince(real)), 2.0);
}

}  // namespace
