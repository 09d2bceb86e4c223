#pragma once

#include <array>
#include <csignal>

namespace Zorvik {

/// While one exists, the signals that would end the process ask for a quit instead, so that the game saves: SIGTERM,
/// SIGINT, SIGHUP from a closed terminal, and SIGUSR1 and SIGUSR2, which nothing sends the game but to end it. So does
/// a repeated one: supervisors often signal both the process and its group. SIGPIPE is ignored, so that a write to a
/// closed pipe fails instead of killing the game.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    bool WasReceived() const;

    static constexpr std::array kQuits{SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGUSR2};

private:
    std::array<struct sigaction, kQuits.size()> m_previousQuits{};
    struct sigaction m_previousPipe {};
};

} // namespace Zorvik
