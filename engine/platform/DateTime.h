#pragma once
#include <optional>
#include <string>

namespace engine {

// Local calendar date and time, to the second.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // Local now: the real clock, or the clock set for tests plus the real time since.
    static DateTime Now();
    static void SetClock(const DateTime& at);  // the game sees this time now, then time runs on
    static void ResetClock();

    // Default text form "YYYY-MM-DD HH:MM:SS" and its parser (nothing for bad text).
    std::string ToString() const;
    static std::optional<DateTime> Parse(const std::string& text);

    long long ToSeconds() const;  // seconds since 1970-01-01 00:00:00 of the same calendar
    static DateTime FromSeconds(long long s);
    double TotalSecondsSince(const DateTime& earlier) const { return double(ToSeconds() - earlier.ToSeconds()); }
    bool operator==(const DateTime&) const = default;
};

}  // namespace engine
