/*
 * Tells local time and converts between calendar fields and a count of seconds. SetClock stores a
 * date with the steady-clock moment it was set; Now adds the seconds run since by going through
 * ToSeconds and FromSeconds, which carry over into the next day, month or year. The count gives
 * every day 86400 seconds and knows nothing of time zones or daylight saving.
 */
#include "engine/platform/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

using Steady = std::chrono::steady_clock;

struct SetTime {
    DateTime at;
    Steady::time_point since;
};

std::optional<SetTime>& Clock() {
    static std::optional<SetTime> clock;
    return clock;
}

DateTime LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second reads as the last second of its minute.
    int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second};
}

bool IsLeapYear(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValid(const DateTime& t) {
    // The month is checked before the day, since DaysInMonth uses it as an array index.
    return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 &&
           t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

// Days since 1970-01-01 in the proleptic Gregorian calendar, counted in 400-year eras of
// 146097 days with the year starting in March so that the leap day comes last.
long long DaysFromCivil(long long y, long long m, long long d) {
    y -= m <= 2;
    // Division rounds toward zero, so negative years are shifted first: year -1 gives era -1, not
    // 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // Months count from March as 0. For 2024-03-01 the day of the year is 0, the day of the era
    // 8766, and the result 19783.
    const long long dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

DateTime CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    // Takes out the leap days so that 365 divides evenly: day 8766 loses 6 and gives year 24 of
    // its era.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    DateTime t;
    t.day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    t.month = int(mp < 10 ? mp + 3 : mp - 9);
    t.year = int(yearOfEra + era * 400 + (t.month <= 2));
    return t;
}

// Rounds down for negative values too, so -1 second falls on day -1 and reads 1969-12-31 23:59:59.
long long FloorDiv(long long a, long long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

int Digits(const std::string& text, size_t at, size_t count) {
    int n = 0;
    for (size_t i = at; i < at + count; ++i) n = n * 10 + (text[i] - '0');
    return n;
}

}  // namespace

DateTime DateTime::Now() {
    const auto& clock = Clock();
    if (!clock) return LocalNow();
    // The steady clock ignores changes to the system time, so a set clock never jumps.
    auto ran = std::chrono::duration_cast<std::chrono::seconds>(Steady::now() - clock->since).count();
    return FromSeconds(clock->at.ToSeconds() + ran);
}

void DateTime::SetClock(const DateTime& at) { Clock() = SetTime{at, Steady::now()}; }

void DateTime::ResetClock() { Clock().reset(); }

std::string DateTime::ToString() const {
    char text[64];
    // A year past 9999 takes more than four digits, and Parse refuses the longer text.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

// The text may come from a player's file, so anything but the exact form is refused.
std::optional<DateTime> DateTime::Parse(const std::string& text) {
    static constexpr char form[] = "0000-00-00 00:00:00";
    if (text.size() != sizeof form - 1) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 0 in the form stands for any digit; other characters must match exactly.
        if (form[i] == '0' ? !digit : text[i] != form[i]) return std::nullopt;
    }
    DateTime t{Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
               Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
    // The right shape can still name no real date, such as 2023-02-29.
    if (!IsValid(t)) return std::nullopt;
    return t;
}

long long DateTime::ToSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600LL + minute * 60LL + second;
}

DateTime DateTime::FromSeconds(long long s) {
    const long long days = FloorDiv(s, 86400);
    const long long inDay = s - days * 86400;
    DateTime t = CivilFromDays(days);
    t.hour = int(inDay / 3600);
    t.minute = int(inDay / 60 % 60);
    t.second = int(inDay % 60);
    return t;
}

}  // namespace engine
