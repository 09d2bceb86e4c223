/*
 * Counts the session and compares the saved version with the project's, then calls the launch and
 * update hooks once the findings are complete.
 */
#include "core/device/VersionManager.h"

#include "core/save/GameDatas.h"
#include "engine/content/Content.h"

#include <limits>

namespace Zorvik {

Static<VersionManager::Findings> VersionManager::s_findings;

void VersionManager::OnLoad() {
    GameDatas& datas = GameDatas::current();
    // Stops at the largest int, since signed overflow is undefined.
    if (datas.sessionCount < std::numeric_limits<int>::max())
        ++datas.sessionCount;

    Findings& findings = *s_findings;
    // Must be read before the next line overwrites the saved version, or no update would ever be
    // noticed.
    findings.previous = VersionHandler(datas.appVersion);
    datas.appVersion = Content::Get().Project().version;
    findings.current = VersionHandler(datas.appVersion);
    findings.isFirstLaunch = findings.previous == "";
    findings.appWasUpdated = !findings.isFirstLaunch && findings.previous != findings.current;
    if (findings.isFirstLaunch)
        datas.firstLaunchVersion = datas.appVersion;
    findings.firstLaunch = VersionHandler(datas.firstLaunchVersion);

    if (findings.isFirstLaunch)
        OnFirstLaunch();
    if (findings.appWasUpdated)
        OnAppUpdated();
    m_loadingElement->EndLoading(true);
}

} // namespace Zorvik
