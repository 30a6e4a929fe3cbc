// The wall clock the game reads (time, localtime), behind an interface so that tests and the
// driver can put a settable clock in place. Part of the platform services (Platform.h).
#pragma once

#include <ctime>

namespace eng {

class Clock {
public:
    virtual ~Clock() = default;
    // Whole seconds since the epoch, as time() gives them.
    virtual std::time_t now() const = 0;
    // Calendar fields in the local time zone (TZ), as localtime() gives them.
    std::tm localTime(std::time_t t) const;
};

class SystemClock : public Clock {
public:
    std::time_t now() const override;
};

// A clock that moves only when told. Fractions of a second accumulate so that sixty advances of
// 1/60 s move now() by exactly one second. An advance past what time_t holds stops at its end
// instead of overflowing.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::time_t epoch = 0) { set(epoch); }
    std::time_t now() const override;
    void set(std::time_t epoch);
    void advance(double seconds);
    // The part of a second accumulated but not yet visible in now(), 0..1.
    double fraction() const { return fraction_; }

private:
    std::time_t whole_ = 0;
    double fraction_ = 0;
};

}  // namespace eng
