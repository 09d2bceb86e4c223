#pragma once

#include "core/loading/LoadingElement.h"

namespace Zorvik {

/// Probes the connection for the whole run, and announces every change.
class NetworkManager : public Manager<NetworkManager> {
public:
    void Describe(Fields& fields) override;

    bool connected() const { return m_connected; }

    /// Also raised for the first probe, whatever it finds.
    static inline StaticEvent<bool> onConnectionChanged;

    bool firstCheckDone = false;

protected:
    void OnLoad() override;

private:
    Routine ProbeForever();
    void SetConnected(bool isConnected);

    /// Empty sends nothing: reachability alone decides.
    std::string m_probeAddress;
    float m_probeTimeout = 10;
    bool m_connected = false;
    const Wait m_waitForSecondsWhenConnected = RealSeconds(5);
    const Wait m_waitForSecondsOnNotConnected = RealSeconds(1);
};

} // namespace Zorvik
