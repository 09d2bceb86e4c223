#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/EventParameters.h"

namespace Zorvik {

/// The second analytics service, which tracks the player: until it is initialised it drops all that it is given.
class SecondaryAnalyticsService : public Component {
public:
    void Initialize() { m_isInitialized = true; }

    /// The service takes texts only.
    void SendCustomEvent(std::string_view name, const EventParameters& texts = {}) const;
    void SendProgressionEvent(std::string status, std::string environment, std::string stage) const;

protected:
    void OnCreate() override { GetObject().KeepAcrossScenes(); }

private:
    bool m_isInitialized = false;
};

} // namespace Zorvik
