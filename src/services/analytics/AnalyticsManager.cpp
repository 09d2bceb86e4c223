/*
 * Collects analytics modules as they load, sorts them into static lists by what they can do, and
 * passes events, buffer flushes, advert revenue and configuration lookups on to them. Load fills
 * the lists through AddModule, and the static senders then only walk them. Repeated events wait in
 * a separate list until OnUpdate finds them quiet for long enough and sends them through the
 * ordinary SendEvent.
 */
#include "services/analytics/AnalyticsManager.h"

#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsModule.h"
#include "services/analytics/GlobalParameters.h"

namespace Zorvik {

namespace {

// Compares contents without regard to order. Absent properties match only absent ones, so nullopt
// and an empty map count as different requests.
bool AreEquivalent(const std::optional<EventParameters>& a, const std::optional<EventParameters>& b) {
    return a && b ? std::ranges::is_permutation(*a, *b) : !a && !b;
}

} // namespace

void AnalyticsManager::OnLoad() {
    StartRoutine(Load());
}

Routine AnalyticsManager::Load() {
    m_globalParameters->push_back(std::make_shared<TemplateGlobalParameters>());

    ModuleFailures failures;
    const Callback<Ref<AnalyticsModule>> onLoaded(this, &AnalyticsManager::AddModule);
    co_await LoadModules<AnalyticsModule>(*this, onLoaded, failures);
    // Revenue is subscribed only when no module failed, and by then AddModule has already filled
    // the revenue list.
    if (failures.empty())
        AdsManager::onAdRevenue.AddStatic(&AnalyticsManager::SendAdRevenue);
    m_loadingElement->EndLoading(failures.empty(), failures.Message());
}

// typeid of the dereferenced module gives its dynamic class, the key under which SendEventTo looks
// it up. Asking for a base class therefore does not find a derived module.
void AnalyticsManager::AddModule(const Ref<AnalyticsModule>& loaded) {
    const AnalyticsModule& added = *loaded;
    m_analyticsModules->push_back(loaded);
    m_analyticsModulesByType->Add(typeid(added), loaded);
    if (added.CanSendBuffer())
        m_bufferizedModules->push_back(loaded);
    if (added.CanLogAdRevenue())
        m_adsRevenueModules->push_back(loaded);
    if (!added.UseRemoteConfig())
        return;
    // A second configuration module is logged, yet it still replaces the first, so the last one
    // loaded answers the lookups.
    if (*m_remoteConfigModule)
        Log::Error("Multiple remote config modules detected: {}, {}", m_remoteConfigModule->Name(), added.Name());
    m_remoteConfigModule = loaded;
}

void AnalyticsManager::SendEvent(const std::string& eventName, EventParameters& properties) {
    ApplyGlobalParameters(properties);
    for (const Ref<AnalyticsModule>& receiver : *m_analyticsModules) {
        if (receiver->allowGenericEvents)
            receiver->SendEvent(eventName, properties);
    }
}

void AnalyticsManager::SendEventTo(const std::type_info& type, const std::string& eventName,
                                   EventParameters& properties) {
    const Ref<AnalyticsModule> receiver = m_analyticsModulesByType->ValueOr(std::type_index(type));
    if (!receiver) {
        Log::Error("Can't send event to module {}", TypeName(type));
        return;
    }
    // Done after the lookup, so a missing module leaves the caller's map unchanged.
    ApplyGlobalParameters(properties);
    receiver->SendEvent(eventName, properties);
}

void AnalyticsManager::ApplyGlobalParameters(EventParameters& properties) {
    for (const auto& provider : *m_globalParameters)
        provider->GetParameters(properties);
}

void AnalyticsManager::SendSpamEvent(const std::string& eventName, std::optional<EventParameters> properties) {
    for (SpammingEvent& pending : *m_spammingEvents) {
        if (pending.name == eventName && AreEquivalent(pending.properties, properties)) {
            ++pending.count;
            // Each repeat restarts the wait. With a cooldown of 2 seconds, equal requests at 0, 1
            // and 2.5 become one event with event_count 3, sent by the first update at 4.5 or
            // later.
            pending.updateTimestamp = Time::SinceLaunch();
            return;
        }
    }
    m_spammingEvents->push_back({1, eventName, std::move(properties), Time::SinceLaunch()});
}

void AnalyticsManager::OnUpdate() {
    std::vector<SpammingEvent>& pending = *m_spammingEvents;
    for (size_t i = 0; i < pending.size();) {
        if (Time::SinceLaunch() - pending[i].updateTimestamp < GameConfig::current().analytics.spamEventsCooldown) {
            ++i;
            continue;
        }
        // The entry is moved out and erased before sending, so a SendSpamEvent call made meanwhile
        // can grow the list without invalidating it. The index stays put because the next entry
        // slides into its place.
        const SpammingEvent due = std::move(pending[i]);
        pending.erase(pending.begin() + ptrdiff_t(i));
        EventParameters properties = due.properties.value_or(EventParameters());
        properties["event_count"] = due.count;
        SendEvent(due.name, properties);
    }
}

void AnalyticsManager::SendBuffer() {
    for (const Ref<AnalyticsModule>& receiver : *m_bufferizedModules)
        receiver->SendBuffer();
}

void AnalyticsManager::SendAdRevenue(const AdRevenueInfos& info) {
    for (const Ref<AnalyticsModule>& receiver : *m_adsRevenueModules)
        receiver->SendAdRevenue(info);
}

// GetRemoteConfig takes its type out of this answer with std::get, which throws if a module
// replies with another type than the default's.
EventValue AnalyticsManager::ReadRemoteConfig(const std::string& key, const EventValue& defaultValue) {
    return *m_remoteConfigModule ? m_remoteConfigModule->GetRemoteConfig(key, defaultValue) : defaultValue;
}

} // namespace Zorvik
