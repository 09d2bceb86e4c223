/*
 * Connects to the cloud service in a chain of callbacks: check dependencies, fetch the
 * configuration, activate it, record its keys. A timer runs beside the chain and reports Loaded if
 * it has not finished in time. Lookups depend on the recorded keys, so they give defaults until
 * activation, while events are converted to the value types used for the service and logged
 * directly.
 */
#include "services/analytics/CloudAnalyticsModule.h"

#include "core/settings/GameConfig.h"
#include "engine/base/Log.h"

#include <limits>

namespace Zorvik {

namespace {

/// In real seconds.
constexpr float kLongestWait = 5;

// Signed integers widen to int64_t, while unsigned and floating-point numbers become double. What
// remains, bool included, is sent as text.
template <class T>
EventValue ToServiceValue(const T& value) {
    if constexpr (OneOf<T, int, int64_t>)
        return int64_t(value);
    else if constexpr (OneOf<T, uint64_t, float, double>)
        return double(value);
    else
        return ToText(value);
}

// Gives nullopt when the value is absent or outside T's range, so nothing is cut off by the cast:
// 3000000000 read as a 32-bit int is rejected. NaN fails both comparisons and is rejected too.
// lowest() matters for floating-point types, whose min() is the smallest positive normal value.
template <class T, class Wide>
std::optional<T> Narrowed(std::optional<Wide> value) {
    const bool fits = value && *value >= std::numeric_limits<T>::lowest() && *value <= std::numeric_limits<T>::max();
    return fits ? std::optional(T(*value)) : std::nullopt;
}

// Types without a branch here, such as uint64_t, give nullopt, which leaves the caller with its
// default.
template <class T>
std::optional<T> ReadAs(const CloudService& service, const std::string& key) {
    if constexpr (OneOf<T, float, double>)
        return Narrowed<T>(service.ReadDouble(key));
    else if constexpr (OneOf<T, int, int64_t>)
        return Narrowed<T>(service.ReadLong(key));
    else if constexpr (OneOf<T, bool>)
        return service.ReadBool(key);
    else if constexpr (OneOf<T, std::string>)
        return service.ReadString(key);
    else
        return std::nullopt;
}

} // namespace

void CloudAnalyticsModule::Load() {
    CloudService::Get().CheckDependencies({this, &CloudAnalyticsModule::OnDependenciesChecked});
    m_skipWaitingCR = StartRoutine(SkipWaiting());
}

// Ends only the wait. The fetch goes on, and a late OnActivated still fills remoteKeys.
Routine CloudAnalyticsModule::SkipWaiting() {
    co_await RealSeconds(kLongestWait);
    loadingState = LoadingState::Loaded;
}

void CloudAnalyticsModule::OnDependenciesChecked(CloudService::DependencyStatus status) {
    if (status != CloudService::DependencyStatus::Available) {
        m_skipWaitingCR.Stop();
        Log::Error("Could not resolve all of the analytics service's dependencies: {}", EnumName(status));
        loadingState = LoadingState::Failed;
        return;
    }
    app = CloudService::Get();
    app->Fetch(GameConfig::current().analytics.remoteConfigCacheExpiration, {this, &CloudAnalyticsModule::OnFetched});
}

// After a failed fetch nothing is activated and the timer is left running, so loading ends as
// Loaded with defaults in use.
void CloudAnalyticsModule::OnFetched() {
    if (app->lastFetchSucceeded())
        app->Activate({this, &CloudAnalyticsModule::OnActivated});
}

void CloudAnalyticsModule::OnActivated() {
    m_skipWaitingCR.Stop();
    for (const std::string& key : app->Keys())
        remoteKeys.Add(key);
    loadingState = LoadingState::Loaded;
}

// remoteKeys is filled only after app has been set, so this test also keeps app from being
// dereferenced too early.
EventValue CloudAnalyticsModule::GetRemoteConfig(const std::string& key, const EventValue& defaultValue) const {
    if (!remoteKeys.Contains(key))
        return defaultValue;
    // The type held by the default picks the read. With an int default of 3, a stored 10 gives 10,
    // while 3000000000 does not fit and gives 3.
    const auto read = [&]<class T>(const T& fallback) { return EventValue(ReadAs<T>(*app, key).value_or(fallback)); };
    return std::visit(read, defaultValue);
}

void CloudAnalyticsModule::SendEvent(const std::string& eventName, const EventParameters& properties) {
    // Works on a copy, since the same map is passed on to other modules.
    EventParameters typed = properties;
    for (auto& [key, value] : typed)
        value = std::visit([](const auto& held) { return ToServiceValue(held); }, value);
    CloudService::Get().LogEvent(eventName, typed);
}

// Skips the conversion in SendEvent. The placement is logged under "format" and the mediation
// network under "platform".
void CloudAnalyticsModule::SendAdRevenue(const AdRevenueInfos& info) {
    CloudService::Get().LogEvent("advert_impression", {{"unit", info.adunit},
                                                       {"currency", info.currency},
                                                       {"source", info.monetizationNetworkName},
                                                       {"value", info.revenue},
                                                       {"location", info.location},
                                                       {"format", info.placement},
                                                       {"platform", info.mediationNetworkName}});
}

} // namespace Zorvik
