#pragma once

#include <chrono>
#include <cstdint>

namespace Zorvik {

class Fields;

/// A stored moment of the wall clock, in Unix seconds. Spans are in seconds.
class TimeDatas {
public:
    void Describe(Fields& fields);

    int64_t timestamp() const { return m_timestamp; }
    bool isInit() const { return m_isInit; }
    /// Zero if never set; negative if the clock went back.
    double elapsedTime() const;
    /// In the device's time zone.
    std::chrono::local_seconds time() const;

    /// Sets it to now.
    void UpdateTimestamp();
    void SetTimestamp(int64_t seconds);
    void SetTimestamp(std::chrono::duration<double> span);
    /// Takes the other's stamp, but never loses its own initialised flag.
    void SetTimestamp(const TimeDatas& other);

    /// Never negative; zero unless both are set.
    static double ElapsedTimeBetween(const TimeDatas& a, const TimeDatas& b);
    double ElapsedTimeBetween(const TimeDatas& other) const { return ElapsedTimeBetween(*this, other); }

private:
    int64_t m_timestamp = 0;
    bool m_isInit = false;
};

} // namespace Zorvik
