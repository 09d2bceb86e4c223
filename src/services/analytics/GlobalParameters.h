#pragma once

#include "services/analytics/EventParameters.h"

namespace Zorvik {

/// Adds parameters to every event.
class AAnalyticsGlobalParameters {
public:
    virtual ~AAnalyticsGlobalParameters() = default;
    virtual void GetParameters(EventParameters& parameters) const = 0;
};

/// The same shape, for providers that the manager does not gather.
class QAnalyticsGlobalParameters {
public:
    virtual ~QAnalyticsGlobalParameters() = default;
    virtual void GetParameters(EventParameters& parameters) const = 0;
};

/// Facts about the player and the device, each with its switch in the settings. An event may bring a `world_index` or a
/// `max_world_index` of its own; the other keys are reserved.
class TemplateGlobalParameters : public AAnalyticsGlobalParameters {
public:
    void GetParameters(EventParameters& parameters) const override;
};

} // namespace Zorvik
