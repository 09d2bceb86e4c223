#pragma once

#include "core/loading/LoadingElement.h"
#include "services/analytics/EventParameters.h"

#include <memory>
#include <optional>
#include <typeindex>

namespace Zorvik {

class AAnalyticsGlobalParameters;
class AnalyticsModule;
struct AdRevenueInfos;

/// Hands the game's events to the analytics modules and reads the remote configuration. Before the modules have
/// loaded, events are lost and every lookup gives its default.
class AnalyticsManager : public Manager<AnalyticsManager> {
public:
    /// `SendEvent("level_up", {{"level", 3}})`. The global parameters are added into the caller's map, which keeps
    /// them, so that a caller sees what was sent.
    static void SendEvent(const std::string& eventName, EventParameters& properties);
    static void SendEvent(const std::string& eventName, EventParameters&& properties = {}) {
        SendEvent(eventName, properties);
    }

    /// Sends to the module of exactly that class, whether or not it takes generic events.
    template <class Module>
    static void SendEvent(const std::string& eventName, EventParameters& properties) {
        SendEventTo(typeid(Module), eventName, properties);
    }
    template <class Module>
    static void SendEvent(const std::string& eventName, EventParameters&& properties = {}) {
        SendEventTo(typeid(Module), eventName, properties);
    }

    /// A burst of equal requests becomes one event with an `event_count`, sent once they have been quiet for a while.
    static void SendSpamEvent(const std::string& eventName, std::optional<EventParameters> properties = std::nullopt);
    static void SendBuffer();
    static void SendAdRevenue(const AdRevenueInfos& info);

    template <class T>
    static T GetRemoteConfig(const std::string& key, T defaultValue) {
        return std::get<T>(ReadRemoteConfig(key, std::move(defaultValue)));
    }

protected:
    void OnLoad() override;

private:
    struct SpammingEvent {
        int count = 1;
        std::string name;
        std::optional<EventParameters> properties;
        /// The real time of the last request.
        double updateTimestamp = 0;
    };

    static void SendEventTo(const std::type_info& type, const std::string& eventName, EventParameters& properties);
    static EventValue ReadRemoteConfig(const std::string& key, const EventValue& defaultValue);
    static void ApplyGlobalParameters(EventParameters& properties);
    static void AddModule(const Ref<AnalyticsModule>& loaded);

    Routine Load();
    void OnUpdate() override;

    static inline Static<std::vector<Ref<AnalyticsModule>>> m_analyticsModules;
    static inline Static<OrderedMap<std::type_index, Ref<AnalyticsModule>>> m_analyticsModulesByType;
    static inline Static<Ref<AnalyticsModule>> m_remoteConfigModule;
    static inline Static<std::vector<Ref<AnalyticsModule>>> m_bufferizedModules;
    static inline Static<std::vector<Ref<AnalyticsModule>>> m_adsRevenueModules;
    static inline Static<std::vector<std::shared_ptr<AAnalyticsGlobalParameters>>> m_globalParameters;
    static inline Static<std::vector<SpammingEvent>> m_spammingEvents;
};

} // namespace Zorvik
