/*
 * Writes events to the shared analytics journal under the name "secondary", once Initialize has
 * been called.
 */
#include "services/backends/SecondaryAnalyticsService.h"

#include "services/backends/AnalyticsJournal.h"

namespace Zorvik {

void SecondaryAnalyticsService::SendCustomEvent(std::string_view name, const EventParameters& texts) const {
    if (m_isInitialized)
        AnalyticsJournal::Get().Write("secondary", name, texts);
}

void SecondaryAnalyticsService::SendProgressionEvent(std::string status, std::string environment,
                                                     std::string stage) const {
    // Goes through SendCustomEvent, so the same check applies and a progression event sent too
    // early is lost, not queued.
    SendCustomEvent("progression", {{"status", status}, {"environment", environment}, {"stage", stage}});
}

} // namespace Zorvik
