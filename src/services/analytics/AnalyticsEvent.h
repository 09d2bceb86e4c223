#pragma once

#include <span>
#include <string_view>

namespace Zorvik {

enum class AnalyticsEventType { Mandatory, Optional };

/// Describes an operation that sends an event, for tools. Play never reads it.
struct AnalyticsEventAttribute {
    std::string_view operation;
    AnalyticsEventType type;
    std::string_view decription;
    /// How many places in the game are expected to send it.
    int minimumReferences = 1;
};

/// The base of the classes whose static operations send events.
class AnalyticsEvent {
public:
    static std::span<const AnalyticsEventAttribute> Attributes();
};

} // namespace Zorvik
