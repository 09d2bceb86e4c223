#pragma once

#include <csignal>

namespace Zorvik {

/// While one exists, SIGTERM and SIGINT ask for a quit instead of killing the process.
/// So does a repeated one: supervisors often signal both the process and its group, and the save must survive that.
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
