/*
 * Reads the machine's time: the steady clock for frames and waits, which changes of the date do
 * not move, and the system clock for the date.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace Zorvik {

using Duration = std::chrono::duration<double>;

double RealClock::Now() const {
    return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void RealClock::WaitUntil(double time) {
    // A time already past gives a negative duration, which does not block.
    std::this_thread::sleep_for(Duration(time - Now()));
}

double RealClock::UnixTime() const {
    return Duration(std::chrono::system_clock::now().time_since_epoch()).count();
}

int RealClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return int(local.tm_gmtoff);
}

} // namespace Zorvik
