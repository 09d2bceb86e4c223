#pragma once

#include "core/loading/ModuleElementRegister.h"
#include "services/ads/AdResults.h"
#include "services/analytics/EventParameters.h"

namespace Zorvik {

/// An analytics back end. `Load` ends in Loaded or Failed.
class AnalyticsModule : public ModuleElement {
public:
    void Describe(Fields& fields) override { fields("allowGenericEvents", allowGenericEvents); }

    void SendEvent(const std::string& eventName) { SendEvent(eventName, {}); }
    virtual void SendEvent(const std::string& /*eventName*/, const EventParameters& /*properties*/) {}
    /// True on a template makes the manager skip it.
    virtual bool IgnoreLoading() const { return false; }
    virtual bool CanSendBuffer() const { return false; }
    /// Flushes the module's own queue.
    virtual void SendBuffer() {}
    virtual bool CanLogAdRevenue() const { return false; }
    virtual void SendAdRevenue(const AdRevenueInfos&) {}
    virtual bool UseRemoteConfig() const { return false; }
    /// The answer holds the same type as the default.
    virtual EventValue GetRemoteConfig(const std::string& /*key*/, const EventValue& defaultValue) const {
        return defaultValue;
    }

    /// Whether it gets the events that are sent to all modules.
    bool allowGenericEvents = true;
};

/// The analytics modules to load, in order.
class AnalyticsModuleRegister : public ModuleElementRegister<AnalyticsModule> {};

} // namespace Zorvik
