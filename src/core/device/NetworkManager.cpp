/*
 * Runs an endless routine that checks reachability, confirms it with a web request if an address
 * is set, and passes the result to SetConnected. That method drops repeats and raises the event.
 */
#include "core/device/NetworkManager.h"

#include "core/settings/GameConfig.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"

namespace Zorvik {

void NetworkManager::Describe(Fields& fields) {
    fields("m_probeAddress", m_probeAddress);
    fields("m_probeTimeout", m_probeTimeout);
}

void NetworkManager::OnLoad() {
    StartRoutine(ProbeForever());
    // If a connection is required, loading stays open until the first check ends it.
    if (!GameConfig::current().app.requireInternetToLaunch)
        m_loadingElement->EndLoading(true);
}

Routine NetworkManager::ProbeForever() {
    while (true) {
        bool isConnected = Device::Get().IsInternetReachable();
        if (isConnected && !m_probeAddress.empty()) {
            WebRequest request(m_probeAddress, m_probeTimeout);
            while (!request.Poll())
                co_await NextFrame();
            isConnected = request.Succeeded();
        }
        SetConnected(isConnected);
        // A lost connection is checked again after 1 second, a working one after 5.
        const Wait& pause = isConnected ? m_waitForSecondsWhenConnected : m_waitForSecondsOnNotConnected;
        co_await pause;
    }
}

void NetworkManager::SetConnected(bool isConnected) {
    // The exchange yields the old flag, so a first result of false is announced although
    // m_connected already is false.
    const bool isFirstCheck = !std::exchange(firstCheckDone, true);
    if (!isFirstCheck && isConnected == m_connected)
        return;
    m_connected = isConnected;
    onConnectionChanged(isConnected);
    if (isFirstCheck && GameConfig::current().app.requireInternetToLaunch)
        m_loadingElement->EndLoading(isConnected, "Failed to connect to internet.");
}

} // namespace Zorvik
