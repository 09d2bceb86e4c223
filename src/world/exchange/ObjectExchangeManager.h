#pragma once

#include "core/loading/LoadingElement.h"
#include "world/exchange/Exchange.h"

namespace Zorvik {

/// Advances every flight once a frame, the newest first.
class ObjectExchangeManager : public Manager<ObjectExchangeManager> {
public:
    bool IsExchangePlayingOnObject(const Ref<SceneObject>& object) const;
    /// Drops every flight without its callbacks. The objects stay where they are.
    void ClearAllExchange();

protected:
    void OnLoad() override;
    void OnUpdate() override;

private:
    friend class Exchange;

    /// Those whose arrival pays, at once.
    void LandFlightsThatPay();
    void FindFlightsThatPay(bool& isAnyInFlight) const;

    /// Shared, so that a flight outlives a clearing from inside its own callback.
    std::vector<std::shared_ptr<Exchange>> allExchangeList;
    bool m_isInit = false;
    /// The list changed under the frame's loop.
    bool m_wasCleared = false;
};

} // namespace Zorvik
