#pragma once

#include <cstdint>

namespace Zorvik {

/// Where the engine gets its time from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds on a steady scale with no meaningful zero.
    virtual double Now() const = 0;
    virtual void WaitUntil(double time) = 0;
    /// The wall clock, in seconds since 1970.
    virtual double UnixTime() const = 0;
    /// Seconds that local time is ahead of UTC.
    virtual int UtcOffset() const = 0;
};

/// The time of the machine.
class RealClock final : public Clock {
public:
    double Now() const override;
    void WaitUntil(double time) override;
    double UnixTime() const override;
    int UtcOffset() const override;
};

/// Time that passes only when it is waited for or advanced, so that frames run as fast as the processor allows.
class VirtualClock final : public Clock {
public:
    double Now() const override { return m_now; }
    void WaitUntil(double time) override { m_now = time > m_now ? time : m_now; }
    double UnixTime() const override { return m_unixTimeAtZero + m_now; }
    int UtcOffset() const override { return m_utcOffset; }

    /// Lets time pass with no frame, as a stall or a pause does.
    void Advance(double seconds) { m_now += seconds; }
    void SetUnixTime(double seconds) { m_unixTimeAtZero = seconds - m_now; }
    void SetUtcOffset(int seconds) { m_utcOffset = seconds; }

private:
    double m_now = 0;
    double m_unixTimeAtZero = 1'800'000'000;
    int m_utcOffset = 0;
};

} // namespace Zorvik
