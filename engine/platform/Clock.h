// The wall clock the game reads (time, localtime), behind an interface so that tests and the
// driver can put a settable clock in place. Part of the platform services (Platform.h).
//
// Epochs are 64-bit on every target: time_t is 32 bits on 32-bit ARM (Android's armeabi-v7a),
// where it ends in January 2038, and the game computes differences and sums of times.
#pragma once

#include <cstdint>
#include <ctime>

namespace eng {

class Clock {
public:
    virtual ~Clock() = default;
    // Whole seconds since the epoch, as time() gives them.
    virtual std::int64_t now() const = 0;
    // Calendar fields in the local time zone (TZ), as localtime() gives them, also for epochs a
    // 32-bit time_t cannot hold (the same date and weekday; the zone's rule of an equivalent year).
    std::tm localTime(std::int64_t t) const;
};

class SystemClock : public Clock {
public:
    std::int64_t now() const override;
};

// A clock that moves only when told. Fractions of a second accumulate so that sixty advances of
// 1/60 s move now() by exactly one second. An advance past what 64 bits hold stops at their end
// instead of overflowing.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t epoch = 0) { set(epoch); }
    std::int64_t now() const override;
    void set(std::int64_t epoch);
    void advance(double seconds);
    // The part of a second accumulated but not yet visible in now(), 0..1.
    double fraction() const { return fraction_; }

private:
    std::int64_t whole_ = 0;
    double fraction_ = 0;
};

}  // namespace eng
