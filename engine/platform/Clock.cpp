#include "engine/platform/Clock.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 to the given proleptic Gregorian date, and back (era arithmetic: 400-year
// cycles of 146097 days).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t yearOfDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = floorDiv(days, 146097);
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    return yoe + era * 400 + (mp >= 10);
}

bool isLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int weekdayOfNewYear(std::int64_t y) { return int(((daysFromCivil(y, 1, 1) + 4) % 7 + 7) % 7); }

// A year whose calendar is the same as y's (leap or not, the weekday of 1 January) and whose
// every local moment a 32-bit time_t holds.
std::int64_t equivalentYear(std::int64_t y) {
    for (std::int64_t e = 2036; e > 1970; --e)
        if (isLeap(e) == isLeap(y) && weekdayOfNewYear(e) == weekdayOfNewYear(y)) return e;
    return 2036;  // not reached: 1971..2036 has every one of the 14 kinds of year
}

}  // namespace

std::tm Clock::localTime(std::int64_t t) const {
    std::tm out{};
    using Native = std::numeric_limits<std::time_t>;
    // A day's margin keeps a zone's offset from carrying the local time outside time_t.
    if (t > std::int64_t(Native::min()) + kSecondsPerDay && t < std::int64_t(Native::max()) - kSecondsPerDay) {
        const std::time_t native = static_cast<std::time_t>(t);
        localtime_r(&native, &out);
        return out;
    }
    // Shift to the same moment of an equivalent year, ask the C library there, shift the year back.
    const std::int64_t year = yearOfDays(floorDiv(t, kSecondsPerDay));
    const std::int64_t stand = equivalentYear(year);
    const std::int64_t shift = (daysFromCivil(stand, 1, 1) - daysFromCivil(year, 1, 1)) * kSecondsPerDay;
    const std::time_t native = static_cast<std::time_t>(t + shift);
    localtime_r(&native, &out);
    const std::int64_t localYear = out.tm_year + 1900 + (year - stand);
    if (localYear - 1900 > std::numeric_limits<int>::max() || localYear - 1900 < std::numeric_limits<int>::min())
        return std::tm{};  // as localtime() fails there
    out.tm_year = int(localYear - 1900);
    // A local date in the year before (a zone west of UTC on 1 January) counts its own leap day.
    out.tm_yday = int(daysFromCivil(localYear, out.tm_mon + 1, out.tm_mday) - daysFromCivil(localYear, 1, 1));
    return out;
}

std::int64_t SystemClock::now() const { return std::time(nullptr); }

std::int64_t ManualClock::now() const { return whole_; }

void ManualClock::set(std::int64_t epoch) {
    whole_ = epoch;
    fraction_ = 0;
}

void ManualClock::advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    using Limits = std::numeric_limits<std::int64_t>;
    // The fraction is kept apart from the epoch so that it stays exact to ~1e-16 instead of the
    // ~1e-7 a double has at today's epoch.
    double carry = std::floor(seconds);
    fraction_ += seconds - carry;
    // 60 x (1/60) lands a hair below 1 in binary; a second that is all but complete has passed.
    if (fraction_ >= 1.0 - 1e-9) {
        fraction_ -= 1.0;
        carry += 1.0;
        if (fraction_ < 0) fraction_ = 0;
    }
    // 2^62 is far beyond any calendar and still converts to 64 bits exactly.
    constexpr double kHuge = 4611686018427387904.0;
    std::int64_t sum = 0;
    if (std::fabs(carry) >= kHuge || __builtin_add_overflow(whole_, static_cast<std::int64_t>(carry), &sum)) {
        whole_ = carry > 0 ? Limits::max() : Limits::min();
        fraction_ = 0;
        return;
    }
    whole_ = sum;
}

}  // namespace eng
