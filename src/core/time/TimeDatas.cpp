/*
 * Keeps a wall-clock second beside a flag for whether it was ever set, so 0 can be a real stamp.
 * Spans check the flag and give 0 without it, while time() converts the number regardless.
 */
#include "core/time/TimeDatas.h"

#include "core/time/TimeManager.h"
#include "engine/content/Fields.h"
#include "engine/time/Time.h"

namespace Zorvik {

void TimeDatas::Describe(Fields& fields) {
    fields("m_timestamp", m_timestamp);
    fields("m_isInit", m_isInit);
}

double TimeDatas::elapsedTime() const {
    return m_isInit ? Time::UnixTime() - double(m_timestamp) : 0;
}

std::chrono::local_seconds TimeDatas::time() const {
    // A damaged save can hold any number; this is the end of the year 9999.
    constexpr int64_t kLimit = 253'402'300'799;
    // Clamped before the offset is added, so an extreme stamp cannot overflow the sum.
    return std::chrono::local_seconds(
        std::chrono::seconds(std::clamp(m_timestamp, -kLimit, kLimit) + Time::UtcOffset()));
}

void TimeDatas::UpdateTimestamp() {
    SetTimestamp(TimeManager::GetTimestamp());
}

void TimeDatas::SetTimestamp(int64_t seconds) {
    m_timestamp = seconds;
    m_isInit = true;
}

void TimeDatas::SetTimestamp(std::chrono::duration<double> span) {
    SetTimestamp(int64_t(Round(span.count())));
}

// An unset other still overwrites the number: 500 becomes 0, yet stays marked as set.
void TimeDatas::SetTimestamp(const TimeDatas& other) {
    m_timestamp = other.m_timestamp;
    m_isInit = m_isInit || other.m_isInit;
}

double TimeDatas::ElapsedTimeBetween(const TimeDatas& a, const TimeDatas& b) {
    return a.m_isInit && b.m_isInit ? std::abs(double(a.m_timestamp) - double(b.m_timestamp)) : 0;
}

} // namespace Zorvik
