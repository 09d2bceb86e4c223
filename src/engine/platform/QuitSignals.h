#pragma once

#include <csignal>

namespace Zorvik {

/// While one exists, SIGTERM and SIGINT ask for a quit instead of killing the process.
/// The same signal a second time does kill it, so a game that hangs can still be stopped.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    bool WasReceived() const;

private:
    struct sigaction m_previousTerminate {};
    struct sigaction m_previousInterrupt {};
};

} // namespace Zorvik
