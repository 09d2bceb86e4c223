/*
 * Turns the signals that would end the process into one flag to be polled, and puts the former
 * handlers back on destruction. The flag belongs to the process, not to the object, so each new
 * object clears it.
 */
#include "engine/platform/QuitSignals.h"

namespace Zorvik {

namespace {

// A signal handler may touch nothing but a plain flag.
volatile std::sig_atomic_t s_wasReceived = 0;

void OnSignal(int) {
    s_wasReceived = 1;
}

} // namespace

QuitSignals::QuitSignals() {
    s_wasReceived = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    // System calls that a signal interrupts are resumed, where the system can, instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kQuits.size(); ++i)
        sigaction(kQuits[i], &action, &m_previousQuits[i]);

    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &m_previousPipe);
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < kQuits.size(); ++i)
        sigaction(kQuits[i], &m_previousQuits[i], nullptr);
    sigaction(SIGPIPE, &m_previousPipe, nullptr);
}

bool QuitSignals::WasReceived() const {
    return s_wasReceived != 0;
}

} // namespace Zorvik
