#pragma once

#include "core/loading/LoadingElement.h"
#include "core/utility/Version.h"

namespace Zorvik {

/// Counts the session, and compares the running version with the one that wrote the save.
class VersionManager : public LoadingOwner<> {
public:
    static constexpr uint32_t BUILD_NUMBER = 107;

    static uint32_t buildNumber() { return BUILD_NUMBER; }
    static bool isFirstLaunch() { return s_findings->isFirstLaunch; }
    static bool appWasUpdated() { return s_findings->appWasUpdated; }
    static const VersionHandler& previousVersion() { return s_findings->previous; }
    static const VersionHandler& currentVersion() { return s_findings->current; }
    static const VersionHandler& firstLaunchVersion() { return s_findings->firstLaunch; }

protected:
    void OnLoad() override;
    virtual void OnFirstLaunch() {}
    virtual void OnAppUpdated() {}

private:
    /// They outlive the component, which goes with the loading scene.
    struct Findings {
        bool isFirstLaunch;
        bool appWasUpdated;
        VersionHandler previous{""};
        VersionHandler current{""};
        VersionHandler firstLaunch{""};
    };

    static Static<Findings> s_findings;
};

} // namespace Zorvik
