#pragma once

#include "core/loading/LoadingElement.h"

namespace Zorvik {

/// Turns what the advert manager does into events, and reports what the previous run left open. It goes with the
/// loading scene; its handlers stay for the run.
class CommonEventsManager : public LoadingOwner<Singleton<CommonEventsManager>> {
protected:
    void OnLoad() override;

private:
    static void GameClosedEvents();
};

} // namespace Zorvik
