#pragma once

#include <array>
#include <csignal>

namespace Zorvik {

/// While one exists, the signals that would end the process ask for a quit instead, so that the game saves: SIGTERM,
/// SIGINT, SIGHUP from a closed terminal, SIGUSR1 and SIGUSR2, which nothing sends the game but to end it, the limits
/// of CPU time and file size that a shell or a supervisor sets (SIGXCPU, SIGXFSZ), a failing power supply (SIGPWR),
/// and the timers that the game never sets (SIGALRM, SIGVTALRM, SIGPROF). So does a repeated one: supervisors often
/// signal both the process and its group. SIGQUIT keeps its default, a core dump for whoever asks for one. SIGPIPE is
/// ignored, so that a write to a closed pipe fails instead of killing the game; a write past the file size limit fails
/// as well.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    bool WasReceived() const;

    static constexpr std::array kQuits{SIGTERM, SIGINT, SIGHUP,  SIGUSR1,   SIGUSR2, SIGXCPU,
                                       SIGXFSZ, SIGPWR, SIGALRM, SIGVTALRM, SIGPROF};

private:
    std::array<struct sigaction, kQuits.size()> m_previousQuits{};
    struct sigaction m_previousPipe {};
};

} // namespace Zorvik
