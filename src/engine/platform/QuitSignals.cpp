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
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &m_previousTerminate);
    sigaction(SIGINT, &action, &m_previousInterrupt);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGTERM, &m_previousTerminate, nullptr);
    sigaction(SIGINT, &m_previousInterrupt, nullptr);
}

bool QuitSignals::WasReceived() const {
    return s_wasReceived != 0;
}

} // namespace Zorvik
