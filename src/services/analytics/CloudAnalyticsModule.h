#pragma once

#include "services/analytics/AnalyticsModule.h"
#include "services/backends/CloudService.h"

namespace Zorvik {

/// Events, advert revenue and the remote configuration, through the main service. Start-up waits five seconds at most
/// for the configuration; values that come later are still used by later lookups.
class CloudAnalyticsModule : public AnalyticsModule {
public:
    void Load() override;
    void SendEvent(const std::string& eventName, const EventParameters& properties) override;
    bool CanLogAdRevenue() const override { return true; }
    void SendAdRevenue(const AdRevenueInfos& info) override;
    bool UseRemoteConfig() const override { return true; }
    EventValue GetRemoteConfig(const std::string& key, const EventValue& defaultValue) const override;

private:
    Routine SkipWaiting();
    void OnDependenciesChecked(CloudService::DependencyStatus status);
    void OnFetched();
    void OnActivated();

    Ref<CloudService> app;
    OrderedSet<std::string> remoteKeys;
    RoutineHandle m_skipWaitingCR;
};

} // namespace Zorvik
